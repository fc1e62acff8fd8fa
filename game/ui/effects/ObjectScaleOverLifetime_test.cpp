/*
 * Checks how the growth runs and ends, with free and held width. The object is inactive while the
 * component is added and set up, so OnEnable first runs with the test's values.
 */
#include "game/ui/effects/ObjectScaleOverLifetime.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;

struct Growth : ::testing::Test {
  engine::testing::HeadlessEngine run;
  GameObject& pop = GameObject::Create("Pop");

  Growth() {
    run.Frames(1);
    pop.SetActive(false);
  }
  ObjectScaleOverLifetime& Grow(float start, float delta, float fixedX) {
    auto& grow = pop.AddComponent<ObjectScaleOverLifetime>();
    grow.start = start;
    grow.delta = delta;
    grow.fixedX = fixedX;
    pop.SetActive(true);
    return grow;
  }
  Vector3 Scale() const { return pop.transform().localScale(); }
  // Whether the growth has ended: a scale set from outside stays.
  bool Ended() {
    // A growth still running would step this scale towards 1 in the next frame.
    pop.transform().SetLocalScale({7, 7, 7});
    run.Frames(1);
    return Scale() == Vector3{7, 7, 7};
  }
};

TEST_F(Growth, GrowsAllAxesTogetherToFullSizeAndEnds) {
  Grow(0.2f, 6, 0);  // 0.1 of length a frame
  // One step of length 0.1 adds 0.1 / √3 ≈ 0.058 to each axis, giving about 0.258.
  EXPECT_LT(Scale().x, 0.3f);
  run.Frames(5);
  EXPECT_EQ(Scale().x, Scale().y);
  EXPECT_EQ(Scale().y, Scale().z);
  // The length of 1.39 needs 14 steps; 16 have been taken by now.
  run.Frames(10);
  EXPECT_EQ(Scale(), Vector3::one());
  EXPECT_TRUE(Ended());
}

TEST_F(Growth, AStartOfOneIsAlreadyDone) {
  Grow(1, 28, 0);
  EXPECT_EQ(Scale(), Vector3::one());
  EXPECT_TRUE(Ended());
}

TEST_F(Growth, AHeldWidthEndsOnceTheHeightLeftToGrowIsTooSmallToSee) {
  Grow(0.2f, 28, 0.5f);
  run.Frames(1);
  EXPECT_EQ(Scale().x, 0.5f);
  // The width's gap of 0.5 exceeds the 0.467 step, so every step closes just part of the height
  // left, yet a few bring it under kSettled.
  run.Frames(10);
  EXPECT_EQ(Scale(), (Vector3{0.5f, 1, 1}));
  EXPECT_TRUE(Ended());
}

TEST_F(Growth, WaitsWhileTimeStandsAndGoesOnAfterwards) {
  run.world.time().SetTimeScale(0);
  // Lets a frame begin at time scale 0, so the first step has no length.
  run.Frames(1);
  Grow(0.2f, 28, 0.5f);
  run.Frames(10);
  EXPECT_EQ(Scale(), (Vector3{0.5f, 0.2f, 0.2f}));
  run.world.time().SetTimeScale(1);
  run.Frames(10);
  EXPECT_EQ(Scale(), (Vector3{0.5f, 1, 1}));
}

}  // namespace
