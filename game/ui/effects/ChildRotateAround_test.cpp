/*
 * Places a moon two units above its root and checks that it stays put while `rotate` is off and
 * moves clockwise once it is on.
 */
#include "game/ui/effects/ChildRotateAround.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

TEST(ChildRotateAround, TurnsTheChildClockwiseAroundTheRootWhileSwitchedOn) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& root = engine::GameObject::Create("Planet");
  engine::GameObject& moon = engine::GameObject::Create("Moon");
  root.transform().SetPosition({1, 1, 0});
  moon.transform().SetPosition({1, 3, 0});
  auto& orbit = engine::GameObject::Create("Orbit").AddComponent<ChildRotateAround>();
  orbit.root = root.transform();
  orbit.child = moon.transform();
  orbit.speed = 90;

  run.Frames(10);
  EXPECT_EQ(moon.transform().position(), (engine::Vector3{1, 3, 0})) << "off until rotate is set";
  orbit.rotate = true;
  // 60 frames of 1/60 s at 90 degrees per second turn the offset (0, 2) into (2, 0), which puts
  // the moon at (3, 1); anticlockwise it would end at (-1, 1).
  run.Frames(60);  // a quarter turn
  EXPECT_NEAR(moon.transform().position().x, 3, 1e-3f);
  EXPECT_NEAR(moon.transform().position().y, 1, 1e-3f);
}

}  // namespace
