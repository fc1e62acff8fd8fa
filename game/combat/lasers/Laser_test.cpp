/*
 * Checks the switching line hazard in a headless engine: its timing, its drawn points, and the
 * place, width and damage of its hit box. The fixture builds a laser with two end points and short
 * phases. Timing tests advance whole frames through Seconds, while damage tests call FixedUpdate
 * themselves to count physics steps exactly. Line width is set the way an animation would set it.
 */
#include "game/combat/lasers/Laser.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimatedProperty.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/lasers/LaserTesting_test.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

using namespace laser_testing;

class LaserTest : public ::testing::Test {
 protected:
  // A vertical laser from (0, -5) to (0, 5) with a 1-second on phase and a 0.5-second off phase.
  Laser& MakeLaser(engine::Vector2 a = {0, -5}, engine::Vector2 b = {0, 5}, bool withPoints = true) {
    engine::GameObject& go = engine::GameObject::Create("Laser");
    // Kept inactive until the points are assigned, because OnEnable decides there and then whether
    // the cycle starts or the line is switched off.
    go.SetActive(false);
    engine::GameObject& pa = engine::GameObject::Create("A", &go.transform());
    engine::GameObject& pb = engine::GameObject::Create("B", &go.transform());
    pa.transform().SetPosition({a.x, a.y, 1});
    pb.transform().SetPosition({b.x, b.y, 1});
    Laser& laser = go.AddComponent<Laser>();
    laser.laser = &go.AddComponent<engine::LineRenderer>();
    laser.targetLayer = kTargetMask;
    laser.timeOn = 1;
    laser.timeOff = 0.5f;
    if (withPoints) {
      laser.pointA = &pa.transform();
      laser.pointB = &pb.transform();
    }
    // Width 8 equals the default maxScale, so the laser starts with its full hit-box width of 0.3.
    SetWidth(laser, 8);
    go.SetActive(true);
    return laser;
  }

  // The template's animation drives the width through the clip property the engine registers.
  static void SetWidth(Laser& laser, float widthMultiplier) {
    const auto* setter = engine::anim::AnimatedProperty::Find("LineRenderer", "widthMultiplier");
    ASSERT_NE(setter, nullptr);
    (*setter)(laser.gameObject(), widthMultiplier);
  }

  // Runs at 60 frames per second; adding 0.5 rounds to the nearest frame, so 0.75 s is 45 frames
  // even if the difference of two floats falls slightly short.
  void Seconds(float s) { run.Frames(static_cast<int>(s * 60 + 0.5f)); }

  engine::testing::HeadlessEngine run;
};

TEST_F(LaserTest, CyclesOnAndOffAndDrawsItsLineOnlyWhileOn) {
  Laser& laser = MakeLaser();
  struct Moment {
    float at;  // seconds since enabling
    bool on;
  };
  // On until 1, off until 1.5, on until 2.5, off until 3, then on again. Each moment lies at least
  // a quarter second from a switch, so a frame more or less does not matter.
  const Moment moments[] = {{0.5f, true}, {1.25f, false}, {1.75f, true}, {2.25f, true}, {2.75f, false}, {3.25f, true}};
  float now = 0;
  for (const Moment& m : moments) {
    Seconds(m.at - now);
    now = m.at;
    EXPECT_EQ(laser.laserActived, m.on) << "at " << m.at;
    EXPECT_EQ(laser.laser->positionCount(), m.on ? 2 : 0) << "at " << m.at;
  }
  // The end points sit at z 1 and the line is lifted by 0.2, which gives 0.8.
  EXPECT_EQ(laser.laser->GetPosition(0), (engine::Vector3{0, -5, 0.8f}));  // drawn 0.2 nearer
  EXPECT_EQ(laser.laser->GetPosition(1), (engine::Vector3{0, 5, 0.8f}));
}

TEST_F(LaserTest, ReEnabledDuringItsOffPhaseStaysDarkForAWholeOnAndOffTime) {
  Laser& laser = MakeLaser();
  Seconds(1.25f);
  ASSERT_FALSE(laser.laserActived);
  laser.gameObject().SetActive(false);
  laser.gameObject().SetActive(true);
  // The flag stays false through the new routine's first wait, and the routine sets it only at 1.5
  // s. So it is still dark at 1.4 s and on at 1.6 s.
  Seconds(1.4f);  // first wait (1) and the off phase (0.5) of the new cycle
  EXPECT_FALSE(laser.laserActived);
  Seconds(0.2f);
  EXPECT_TRUE(laser.laserActived);
}

// The target sits right on the line the points would span, so only the missing points keep it
// unhurt.
TEST_F(LaserTest, WithoutBothPointsItSwitchesItsLineOffAndNeverHurts) {
  engine::GameObject& target = Target("Ship", {0, 0});
  Laser& laser = MakeLaser({0, -5}, {0, 5}, false);
  Seconds(0.5f);
  EXPECT_FALSE(laser.laser->enabled());
  EXPECT_EQ(Meter(target).hits, 0);
}

TEST_F(LaserTest, HurtsOnceEachPhysicsStepOnlyWhileWideEnough) {
  struct Case {
    float widthMultiplier;
    bool hurts;  // the box is size.x x width / maxScale wide and hurts above 0.2
  };
  // The widths give boxes of 0.3, 0.2025, 0.19875 and 0, so the two middle cases lie close on
  // either side of the 0.2 limit.
  const Case cases[] = {{8, true}, {5.4f, true}, {5.3f, false}, {0, false}};
  engine::GameObject& target = Target("Ship", {0, 2});
  Laser& laser = MakeLaser();
  run.Frames(1);
  for (const Case& c : cases) {
    SetWidth(laser, c.widthMultiplier);
    const int hitsBefore = Meter(target).hits;
    const float takenBefore = Meter(target).taken;
    for (int step = 0; step < 3; ++step) laser.FixedUpdate();
    EXPECT_EQ(Meter(target).hits - hitsBefore, c.hurts ? 3 : 0) << "width " << c.widthMultiplier;
    // Three steps at the default 200 make 600. The amounts are differences from before the case,
    // since the meter keeps adding up across cases.
    EXPECT_NEAR(Meter(target).taken - takenBefore, c.hurts ? Enemy_Get_Datas::GetDamagePowered(600) : 0, 1e-3f)
        << "width " << c.widthMultiplier;
    EXPECT_NEAR(laser.boxSize.x, 0.3f * c.widthMultiplier / 8, 1e-5);
  }
}

TEST_F(LaserTest, ItsHitBoxLiesAlongTheLineAtAnyAngleAndHurtsOneColliderAtATime) {
  // A diagonal line through the origin; a box beside it is out of reach, two on it are
  // reported one per step.
  engine::GameObject& beside = Target("Beside", {2, -2}, {0.5f, 0.5f});
  engine::GameObject& onLine = Target("OnLine", {2, 2}, {0.5f, 0.5f});
  engine::GameObject& alsoOnLine = Target("AlsoOnLine", {-2, -2}, {0.5f, 0.5f});
  Laser& laser = MakeLaser({-4, -4}, {4, 4});
  run.Frames(1);
  laser.FixedUpdate();
  EXPECT_EQ(Meter(beside).hits, 0);
  // Which of the two is found is left open; only the sum is fixed, because the overlap returns a
  // single collider.
  EXPECT_EQ(Meter(onLine).hits + Meter(alsoOnLine).hits, 1);
  EXPECT_EQ(laser.point, (engine::Vector2{0, 0}));
  // From (-4, -4) to (4, 4) both sides are 8 long, so the box length is 8 times the square root of
  // 2, about 11.31.
  EXPECT_NEAR(laser.boxSize.y, 8 * std::sqrt(2.f), 1e-4);
}

TEST_F(LaserTest, BoxAngleIsTheLineAngleFromXSignedByItsDirectionMinus90) {
  struct Case {
    engine::Vector2 b;  // a is at the origin
    float angle;
  };
  // The box is long in y, so a line straight up needs no turn. Pointing left gives 180 - 90 = 90,
  // and straight down gives -90 - 90 = -180.
  const Case cases[] = {{{0, 1}, 0}, {{1, 0}, -90}, {{1, 1}, -45}, {{-1, 0}, 90}, {{0, -1}, -180}, {{1, -1}, -135}};
  for (const Case& c : cases) {
    engine::GameObject& a = engine::GameObject::Create("A");
    engine::GameObject& b = engine::GameObject::Create("B");
    b.transform().SetPosition(c.b);
    EXPECT_NEAR(Laser::GetAngle(a.transform(), b.transform()), c.angle, 1e-3) << c.b.x << "," << c.b.y;
  }
}

}  // namespace
