/*
 * Flies rocks in a headless engine, first for a second to compare the end point with the heading,
 * then across the lower limit to see one switched off.
 */
#include "game/enemies/meteorites/Meteorite.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MathTesting_test.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::testing::Near;

TEST(MeteoriteTest, FliesAlongItsAngleAndGoesBackBelowTheField) {
  struct Case {
    float angle;
    engine::Vector2 heading;
  };
  for (const Case& c : {Case{0, {1, 0}}, Case{-90, {0, -1}}}) {
    engine::testing::HeadlessEngine headless;
    GameObject& rock = GameObject::Create("Rock");
    GameObject::Create("Picture", &rock.transform());
    auto& meteorite = rock.AddComponent<Meteorite>();
    // Speed 6 for 60 frames, one second, covers 6 units: from (0, 12) to (6, 12) or (0, 6). The
    // picture's spin must not bend the path.
    meteorite.SetMeteorInfo(6, 90, 0.5f, c.angle, {0, 12, 3});
    headless.Frames(60);
    const engine::Vector3 at = rock.transform().position();
    EXPECT_TRUE(Near<engine::Vector2>({at.x, at.y}, engine::Vector2{0, 12} + c.heading * 6, 0.05f)) << c.angle;
  }
  engine::testing::HeadlessEngine headless;
  GameObject& rock = GameObject::Create("Rock");
  // One frame at speed 6 goes 0.1 down, so -19.95 becomes -20.05, just past the limit. This rock
  // has no picture child.
  rock.AddComponent<Meteorite>().SetMeteorInfo(6, 0, 1, -90, {0, -19.95f, 0});
  headless.Frames(2);
  EXPECT_FALSE(rock.activeSelf()) << "once below -20 it goes back";
}

}  // namespace
