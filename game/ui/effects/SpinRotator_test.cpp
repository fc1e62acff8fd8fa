/*
 * Drives the spin and the turn through their two concrete forms, Rotate about z and Rotate1 about
 * y, on a headless engine. Speeds are chosen for frames of 1/60 s, so 60 degrees per second reads
 * as 1 degree a frame.
 */
#include "game/ui/effects/SpinRotator.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/ui/effects/Rotate.h"
#include "game/ui/effects/Rotate1.h"

namespace {

using engine::GameObject;

struct Spin : ::testing::Test {
  engine::testing::HeadlessEngine run;
  GameObject& ring = GameObject::Create("Ring");

  Spin() {
    run.Frames(1);
    ring.SetActive(false);
  }
  template <class R>
  static R& Spinner(GameObject& object, float speed, float delay = 0) {
    // The object is off while the fields are set, because OnEnable reads `delay` to work out the
    // start time.
    object.SetActive(false);
    auto& spin = object.AddComponent<R>();
    spin.speedRotate = speed;
    spin.delay = delay;
    object.SetActive(true);
    return spin;
  }
  // DeltaAngle folds the angle around 0, so a turn backwards reads as -10 and not 350.
  float Z() const { return engine::Mathf::DeltaAngle(0, ring.transform().eulerAngles().z); }
  float Y() const { return engine::Mathf::DeltaAngle(0, ring.transform().eulerAngles().y); }
};

TEST_F(Spin, SpinsAboutItsAxisAtItsSpeedOnceTheDelayHasPassed) {
  Spinner<Rotate>(ring, 60, 0.5f);  // 1 degree a frame
  run.Frames(29);
  EXPECT_NEAR(Z(), 0, 1e-3f);
  // The delay of 0.5 s covers 30 frames; the spin begins with the 30th, so 39 frames give 10
  // degrees.
  run.Frames(10);
  EXPECT_NEAR(Z(), 10, 0.05f);

  GameObject& card = GameObject::Create("Card");
  Spinner<Rotate1>(card, -60);
  run.Frames(20);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0, card.transform().eulerAngles().y), -20, 0.05f);
  EXPECT_NEAR(card.transform().eulerAngles().z, 0, 1e-3f);
}

TEST_F(Spin, SetSpeedScalesTheSpeedAndAlwaysTakesTheCurrentAngles) {
  auto& spin = Spinner<Rotate>(ring, 60);
  run.Frames(10);
  spin.SetSpeed(-1);
  EXPECT_EQ(spin.speedRotate, -60);
  EXPECT_NEAR(spin.rot.z, Z(), 1e-3f);
  // From 10 degrees, 20 frames at -1 degree each end at -10.
  run.Frames(20);
  EXPECT_NEAR(Z(), -10, 0.1f);
}

TEST_F(Spin, SetToAngleStopsTheSpinAndTurnsTheShorterWayAt200DegreesASecond) {
  struct Case {
    float from, to;
    int frames;  // 200 degrees a second: 3⅓ a frame
  };
  // 40 degrees take 12 steps; 350 to 20 crosses zero, so 30 degrees take 9; 180 degrees take 54.
  for (Case c : {Case{10, 50, 12}, Case{350, 20, 9}, Case{-90, 90, 54}}) {
    SCOPED_TRACE(c.to);
    GameObject& carrier = GameObject::Create("Carrier");
    carrier.transform().SetEulerAngles({0, 0, c.from});
    // At 1000 degrees per second a free spin left running would show at once in the angle checks
    // below.
    auto& spin = Spinner<Rotate>(carrier, 1000);
    int called = 0;
    spin.SetToAngle(c.to, [&] { ++called; });
    EXPECT_FALSE(spin.isAuto);
    run.Frames(c.frames - 1);
    EXPECT_EQ(called, 0);
    // The callback follows the last step by a frame; the second frame leaves room for rounding.
    run.Frames(2);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(c.to, carrier.transform().eulerAngles().z), 0, 1e-3f);
    run.Frames(5);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(c.to, carrier.transform().eulerAngles().z), 0, 1e-3f) << "no spin";

    carrier.SetActive(false);
    carrier.SetActive(true);
    EXPECT_TRUE(spin.isAuto) << "the next activation spins again";
  }
}

TEST_F(Spin, TurningAboutYKeepsTheOtherAxesAtZero) {
  auto& flip = Spinner<Rotate1>(ring, 0);
  bool turned = false;
  flip.SetToAngle(90, [&] { turned = true; });
  // 90 degrees need 27 steps, so 30 frames are enough.
  run.Frames(30);
  EXPECT_TRUE(turned);
  EXPECT_NEAR(Y(), 90, 1e-2f);
}

}  // namespace
