/*
 * Flies enemies through a headless engine frame by frame and compares travel times, stopping
 * points and end notices with values worked out by hand. Mover builds an inactive enemy whose end
 * hook raises the fixture's counter; a test then places it, starts it and lets SecondsUntil
 * advance the engine. Enemies built by Mover within one test share that counter, so it has to be 0
 * before the step that is meant to end a movement.
 */
#include "game/enemies/movement/Enemy_Movement.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

class EnemyMovementTest : public ::testing::Test {
 protected:
  Enemy_Movement& Mover(std::vector<float> speeds) {
    auto& object = engine::GameObject::Create("Enemy");
    object.SetActive(false);  // a pooled enemy is placed before it is woken
    auto& movement = object.AddComponent<Enemy_Movement>();
    movement.listSpeeds = std::move(speeds);
    movement.SetEventMoveEnded([this] { ++ended; });
    return movement;
  }
  // Frames until `done` holds (at most ten seconds of them); the seconds they took.
  float SecondsUntil(const std::function<bool()>& done) {
    // A condition that never comes true gives up after 600 frames and returns 10, so a following
    // expectation fails instead of the test hanging.
    int frames = 0;
    while (!done() && frames < 600) {
      run.Frames(1);
      ++frames;
    }
    return static_cast<float>(frames) / 60;
  }
  engine::testing::HeadlessEngine run;
  int ended = 0;
};

TEST_F(EnemyMovementTest, WaypointsTakeTheListedSpeedOfEachLegAndEndAtTheLastPoint) {
  // Expected times are leg length over speed. In the middle row 4 to 2 at speed 2 takes 1 s and 2
  // to -2 at speed 4 takes 1 s; in the last row the second leg is only 2 units, hence 0.5 s.
  struct Case {
    std::vector<engine::Vector2> points;
    std::vector<float> speeds;
    float firstLegSeconds, secondLegSeconds;  // 0: no second leg
  } const cases[] = {
      {{{0, 4}, {0, 0}}, {2, 4}, 1, 0},                      // two points: the last listed speed
      {{{0, 4}, {0, 2}, {0, -2}}, {2, 4}, 1, 1},             // first the first, then the k-th listed speed
      {{{0, 4}, {0, 2}, {0, 0}, {0, -2}}, {2, 4}, 1, 0.5f},  // the list runs out: its last speed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points.size());
    ended = 0;
    Enemy_Movement& movement = Mover(c.speeds);
    movement.SetWaypoints(c.points);
    movement.StartMove();
    EXPECT_TRUE(movement.gameObject().activeSelf());
    EXPECT_NEAR(SecondsUntil([&] { return movement.pointIndex >= 1; }), c.firstLegSeconds, 0.05f);
    if (c.secondLegSeconds > 0) {
      EXPECT_NEAR(SecondsUntil([&] { return movement.pointIndex >= 2; }), c.secondLegSeconds, 0.05f);
    }
    SecondsUntil([&] { return ended > 0; });
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(movement.transform().position().y, c.points.back().y, 1e-4f);
    movement.gameObject().SetActive(false);
  }

  Enemy_Movement& lonely = Mover({5});
  lonely.SetWaypoints({{0, 1}});
  EXPECT_FALSE(lonely.gameObject().activeSelf()) << "fewer than two points: left inactive";
}

TEST_F(EnemyMovementTest, AStraightRunInStopsAtItsLengthAndTheResumedFlightEndsAtTheBorder) {
  Enemy_Movement& movement = Mover({6, 12});
  int stopped = 0;
  movement.onRocketStopped = [&] { ++stopped; };
  // The run-in of 3 units from y 5 ends at y 2, after half a second at speed 6.
  movement.SetMoveLinearly({0, 5, 0}, -90, 3, 0);  // straight down, at the first listed speed
  EXPECT_FLOAT_EQ(movement.speed, 6);
  SecondsUntil([&] { return !movement.moving; });
  EXPECT_EQ(stopped, 1);
  EXPECT_NEAR(movement.transform().position().y, 2, 1e-4f) << "the last step is shortened";
  run.Frames(30);
  EXPECT_NEAR(movement.transform().position().y, 2, 1e-4f);
  EXPECT_EQ(ended, 0);

  // From y 2 the bottom border at -15 is 17 units away, about 1.4 s at speed 12, well within the
  // limit of SecondsUntil.
  movement.RocketResumeMove();
  EXPECT_FLOAT_EQ(movement.speed, 12);
  SecondsUntil([&] { return ended > 0; });
  EXPECT_EQ(ended, 1);
  EXPECT_LT(movement.transform().position().y, -15) << "ends once below the bottom border";
  EXPECT_FALSE(movement.moving);
}

TEST_F(EnemyMovementTest, ACarriedTurretEndsBelowTheBorderAndAnEventEndLeavesTheEnemy) {
  Enemy_Movement& turret = Mover({5});
  turret.isTurret = true;
  // This is 0.1 above the default bottom border, so the first two frames must not end the
  // movement.
  turret.SetPosition({0, -14.9f, 6});
  turret.StartMove();
  run.Frames(2);
  EXPECT_EQ(ended, 0);
  turret.transform().SetPosition({0, -15.1f, 6});  // the map carries it down
  run.Frames(2);
  EXPECT_EQ(ended, 1);

  auto& object = engine::GameObject::Create("Event enemy");
  // Mover is not used here, since its hook counts in the fixture; this test counts the event and
  // the destroy hook apart.
  auto& eventEnd = object.AddComponent<Enemy_Movement>();
  eventEnd.typeMoveEnded = Enemy_Movement::TypeMoveEnded::Event;
  int events = 0, destroys = 0;
  eventEnd.moveEndedEvent = [&] { ++events; };
  eventEnd.SetEventMoveEnded([&] { ++destroys; });
  // The leg of 0.1 units takes 0.02 s at the default speed of 5, just over one frame, so ten
  // frames cover it.
  eventEnd.SetWaypoints({{0, 0}, {0, -0.1f}});
  eventEnd.StartMove();
  run.Frames(10);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(destroys, 0);
  EXPECT_FALSE(eventEnd.moving);
}

}  // namespace
