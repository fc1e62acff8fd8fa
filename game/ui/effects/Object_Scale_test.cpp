/*
 * Places a card at several x positions and compares its scale after one frame.
 */
#include "game/ui/effects/Object_Scale.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

TEST(Object_Scale, ShrinksWithTheDistanceFromTheMiddleDownToNothing) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& card = engine::GameObject::Create("Card");
  card.AddComponent<Object_Scale>().amount = 0.5f;
  struct Case {
    float x, scale;
  };
  // With an amount of 0.5, x = -1 gives 1 - 0.5 = 0.5, while x = -5 gives s = 2.5, clamped to 1
  // and so scale 0.
  for (Case c : {Case{0, 1}, Case{1, 0.5f}, Case{-1, 0.5f}, Case{2, 0}, Case{-5, 0}}) {
    SCOPED_TRACE(c.x);
    card.transform().SetPosition({c.x, 3, 0});
    run.Frames(1);
    EXPECT_EQ(card.transform().localScale(), (engine::Vector3{c.scale, c.scale, 1}));
  }
}

}  // namespace
