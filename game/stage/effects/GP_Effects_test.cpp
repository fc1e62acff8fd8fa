/*
 * Steps one frame for each time scale and reads the cover's colour back, so the alpha is checked
 * between its limits and at both of them.
 */
#include "game/stage/effects/GP_Effects.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

TEST(GP_Effects, TheCoverDarkensAsTimeSlowsUpToFourFifths) {
  engine::testing::HeadlessEngine headless;
  engine::GameObject& director = engine::GameObject::Create("GP_Manager");
  GP_Effects& effects = director.AddComponent<GP_Effects>();
  effects.coverRenderer = engine::GameObject::Create("Cover").AddComponent<engine::SpriteRenderer>();
  struct Case {
    // Scale 2 tests the lower limit, since 1 - 2 is negative; 0.05 and 0 both reach the upper one.
    float timeScale, alpha;
  } cases[] = {{1, 0}, {2, 0}, {0.5f, 0.5f}, {0.05f, 0.8f}, {0, 0.8f}};
  for (const Case& c : cases) {
    engine::Time::SetTimeScale(c.timeScale);
    headless.Frames(1);
    const engine::Color cover = effects.coverRenderer->color();
    EXPECT_FLOAT_EQ(cover.a, c.alpha) << "time scale " << c.timeScale;
    EXPECT_FLOAT_EQ(cover.b, 0.169f);  // the blue tint
  }
  EXPECT_EQ(GP_Effects::Instance(), &effects);
}

}  // namespace
