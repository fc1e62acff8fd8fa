/*
 * Moves a ship whose child carries the local trail and reads the points back from the line
 * renderer. A separate test covers TrailReset on the engine's own trail.
 */
#include "game/ui/effects/TrailRenderer_Local.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/ui/effects/TrailReset.h"

namespace {

using engine::Vector3;

struct LocalTrail : ::testing::Test {
  engine::testing::HeadlessEngine run;
  engine::GameObject& ship = engine::GameObject::Create("Ship");
  engine::GameObject& streak = engine::GameObject::Create("Streak", &ship.transform());
  engine::LineRenderer& line = streak.AddComponent<engine::LineRenderer>();
  TrailRenderer_Local& trail = streak.AddComponent<TrailRenderer_Local>();

  LocalTrail() {
    // Set before the first frame, so Start lays its first point here and not at the origin.
    ship.transform().SetLocalPosition({1, 1, 0});
    run.Frames(1);
  }
  void MoveShip(Vector3 by) {
    ship.transform().SetLocalPosition(ship.transform().localPosition() + by);
    run.Frames(1);
  }
};

TEST_F(LocalTrail, StartsAtTheParentInLocalSpaceAndAddsAPointOnlyPastTheIncrement) {
  EXPECT_FALSE(line.useWorldSpace());
  ASSERT_EQ(line.positionCount(), 1);
  EXPECT_EQ(line.GetPosition(0), (Vector3{1, 1, 0}));

  MoveShip({0.05f, 0, 0});
  EXPECT_EQ(line.positionCount(), 1);
  // Exactly 0.5 from the last point at (1, 1, 0), because the earlier move of 0.05 added none; the
  // next 0.01 makes the distance 0.51.
  ship.transform().SetLocalPosition({1, 1.5f, 0});
  trail.distIncrement = 0.5f;
  run.Frames(1);
  EXPECT_EQ(line.positionCount(), 1) << "a move of exactly the increment adds nothing";
  MoveShip({0, 0.01f, 0});
  ASSERT_EQ(line.positionCount(), 2);
  EXPECT_EQ(line.GetPosition(1), (Vector3{1, 1.51f, 0}));
}

TEST_F(LocalTrail, ALimitedTrailKeepsItsNewestPointsInOrder) {
  trail.limitTrailLength = true;
  trail.maxPositions = 10;
  for (int i = 1; i <= 25; ++i) {
    MoveShip({1, 0, 0});
    EXPECT_LE(line.positionCount(), 10);
  }
  ASSERT_EQ(line.positionCount(), 10);
  // The start at x = 1 and 25 moves give the points 1 to 26; the newest ten are 17 to 26.
  EXPECT_EQ(line.GetPosition(0).x, 17);
  EXPECT_EQ(line.GetPosition(9).x, 26);
}

TEST(TrailReset, AReusedObjectStartsWithoutAStreak) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& bullet = engine::GameObject::Create("Bullet");
  auto& trail = bullet.AddComponent<engine::TrailRenderer>();
  bullet.AddComponent<TrailReset>();
  for (int i = 0; i < 5; ++i) {
    bullet.transform().SetPosition({0, static_cast<float>(i), 0});
    run.Frames(1);
  }
  // Shows there was a streak to clear, without which the last check would prove nothing.
  ASSERT_GT(trail.positionCount(), 0);
  bullet.SetActive(false);
  EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
