/*
 * Sends a column of particles straight up through a trigger box and checks each colour by height.
 * White means not yet in, red inside and green past the top.
 */
#include "game/ui/effects/TriggerScript.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::Color;

TEST(TriggerScript, ParticlesTurnRedComingInAndGreenGoingOut) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& zone = engine::GameObject::Create("Zone");
  // The edges lie halfway between the heights particles reach in steps of 0.1, so rounding cannot
  // put one on the wrong side.
  zone.transform().SetPosition({0, 1.55f});  // from y 1.05 to 2.05
  auto& box = zone.AddComponent<engine::BoxCollider2D>();
  box.SetSize({4, 1});
  box.SetIsTrigger(true);

  engine::GameObject& sparks = engine::GameObject::Create("Sparks");
  sparks.SetActive(false);
  auto& ps = sparks.AddComponent<engine::ParticleSystem>();
  ps.main().startSpeed = 6;  // 0.1 a frame, straight up
  // Far longer than the 40 frames of the run, so no particle expires before it is checked.
  ps.main().startLifetime = 10;
  ps.shape().angle = 0;
  ps.emission().rateOverTime = 60;
  ps.trigger().enabled = true;
  ps.trigger().colliders = {&box};
  sparks.AddComponent<TriggerScript>();
  sparks.SetActive(true);
  run.Frames(40);

  int below = 0, inside = 0, above = 0;
  for (const auto& p : ps.particles()) {
    SCOPED_TRACE(p.position.y);
    if (p.position.y < 1.05f) {
      EXPECT_EQ(p.color, Color::white());
      ++below;
    } else if (p.position.y < 2.05f) {
      EXPECT_EQ(p.color, Color(1, 0, 0, 1));
      ++inside;
    } else {
      EXPECT_EQ(p.color, Color(0, 1, 0, 1));
      ++above;
    }
  }
  // Each band must hold particles, or its colour check would never have run.
  EXPECT_GT(below, 0);
  EXPECT_GT(inside, 0);
  EXPECT_GT(above, 0);
}

}  // namespace
