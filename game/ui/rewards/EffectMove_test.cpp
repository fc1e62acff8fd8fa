/*
 * Flies a bare seed to a target and watches its colour, position, callback and active flag frame
 * by frame. The fixture hooks onEnd to count landings, and a seed that has turned inactive counts
 * as landed.
 */
#include "game/ui/rewards/EffectMove.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The declaration order matters: the engine comes first, and the mover and renderer are looked up
// on the seed made just before them.
struct Flight : ::testing::Test {
  engine::testing::HeadlessEngine run;
  GameObject& seed = MakeSeed();
  BE::EffectMove& mover = *seed.GetComponent<BE::EffectMove>();
  engine::SpriteRenderer& renderer = *seed.GetComponent<engine::SpriteRenderer>();
  GameObject& target = GameObject::Create("Target");
  int landed = 0;

  static GameObject& MakeSeed() {
    GameObject& seed = GameObject::Create("Seed");
    seed.AddComponent<engine::SpriteRenderer>();
    seed.AddComponent<BE::EffectMove>();
    return seed;
  }
  Flight() {
    target.transform().SetPosition({0, 6, 0});
    mover.onEnd = [this] {
      ++landed;
      EXPECT_TRUE(seed.activeSelf()) << "the seed frees itself after the callback";
    };
  }
  // Frames until the seed is free again; -1 when it still flies after `limit`.
  int FramesToLand(int limit = 300) {
    for (int frame = 1; frame <= limit; ++frame) {
      run.Frames(1);
      if (!seed.activeSelf()) return frame;
    }
    // The limit turns a flight that never ends into a failed check rather than a hung test.
    return -1;
  }
};

TEST_F(Flight, FadesInAlongTheCurveThenLandsOnTheTargetAndFreesItself) {
  mover.Move({2, 2, 0}, target.transform(), 3);
  // Move runs the flight up to its first wait at once, so the starting alpha and the first curve
  // point are there before any frame has passed.
  EXPECT_FLOAT_EQ(renderer.color().a, 0.5f);
  EXPECT_EQ(seed.transform().position(), Vector3::zero()) << "the curve starts where the seed is";
  run.Frames(1);
  EXPECT_GT(renderer.color().a, 0.5f);
  EXPECT_NE(seed.transform().position(), Vector3::zero());

  EXPECT_GT(FramesToLand(), 0);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(seed.transform().position(), target.transform().position());
  EXPECT_FLOAT_EQ(renderer.color().a, 1);
}

TEST_F(Flight, FasterSeedsTakeFewerFrames) {
  mover.Move({2, 2, 0}, target.transform(), 2);
  const int slow = FramesToLand();
  // Landing left the seed inactive on the target, so it is put back and activated before the
  // second flight.
  seed.transform().SetPosition(Vector3::zero());
  seed.SetActive(true);
  mover.Move({2, 2, 0}, target.transform(), 4);
  const int fast = FramesToLand();
  ASSERT_GT(fast, 0);
  EXPECT_LT(fast, slow);
}

TEST_F(Flight, ChasesATargetThatMovedDuringTheFlight) {
  mover.Move({2, 2, 0}, target.transform(), 3);
  run.Frames(3);
  // The curve's end was fixed when the flight began, so it still leads to the old place. The chase
  // then covers the remaining 4.47 units at 0.3 a frame, about 15 frames.
  target.transform().SetPosition({-4, 8, 0});
  EXPECT_GT(FramesToLand(), 0);
  EXPECT_EQ(seed.transform().position(), (Vector3{-4, 8, 0}));
  EXPECT_EQ(landed, 1);
}

TEST_F(Flight, ASpeedBelowOneStillArrives) {
  // The speed is raised to 1. Rounded down, 0.3 would advance by zero curve points a frame and the
  // seed would hang at the start.
  mover.Move({2, 2, 0}, target.transform(), 0.3f);
  EXPECT_GT(FramesToLand(), 0);
  EXPECT_EQ(landed, 1);
}

}  // namespace
