/*
 * Runs the three texture scrollers on a headless engine and compares each counter with the offset
 * that reaches the material. They differ in their clock and in wrapping: physics steps with a
 * wrap, frame time with a wrap, and frame time without one.
 */
#include "game/ui/effects/UpdateUV.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/ui/effects/UpdateUVLine.h"
#include "game/ui/effects/UpdateUVOffset.h"

namespace {

struct Scroll : ::testing::Test {
  engine::testing::HeadlessEngine run;
  engine::GameObject& object = engine::GameObject::Create("Beam");
};

TEST_F(Scroll, TheTrailScrollsPerPhysicsStepByTheTimeScaleAndWraps) {
  auto& trail = object.AddComponent<engine::TrailRenderer>();
  auto& scroll = object.AddComponent<UpdateUV>();
  scroll.trailRenderer = trail;
  scroll.UVTime = 2;

  run.world.time().SetTimeScale(0);
  run.Frames(30);
  EXPECT_EQ(scroll.animateUVTime, 0) << "no step adds anything while time stands";
  run.world.time().SetTimeScale(0.5f);
  // 60 frames at half speed are 0.5 s of game time, or 25 steps of 0.02 s; each adds 0.5 × 0.02 =
  // 0.01, giving 0.25.
  run.Frames(60);  // 25 physics steps of half the step
  EXPECT_NEAR(scroll.animateUVTime, 0.25f, 1e-4f);
  run.world.time().SetTimeScale(1);
  float last = scroll.animateUVTime;
  // Runs until the counter falls, keeping the last value before the wrap; the frame limit stops
  // the loop if it never wraps.
  for (int frame = 0; frame < 60 && scroll.animateUVTime >= last; ++frame) {
    last = scroll.animateUVTime;
    EXPECT_FLOAT_EQ(trail.material().mainTextureOffset().x, last * 2);
    run.Frames(1);
  }
  EXPECT_GT(last, 0.96f) << "it wraps only once past 1";
  EXPECT_LE(last, 1);
  EXPECT_LT(scroll.animateUVTime, 0.05f);
}

TEST_F(Scroll, TheLineScrollsWithGameTimeFromItsOffsetAndWrapsBeforePassingOne) {
  auto& line = object.AddComponent<engine::LineRenderer>();
  auto& scroll = object.AddComponent<UpdateUVLine>();
  scroll.lineRenderer = line;
  scroll.UVTime = 1;
  scroll.initialBeamOffset = 0.25f;
  float largest = 0;
  // 90 frames are 1.5 s, enough to pass 1 and start over once.
  for (int i = 0; i < 90; ++i) {
    run.Frames(1);
    largest = std::max(largest, scroll.animateUVTime);
    EXPECT_FLOAT_EQ(line.material().mainTextureOffset().x, 0.25f + scroll.animateUVTime);
  }
  EXPECT_LE(largest, 1);
  EXPECT_GT(largest, 0.95f);
}

TEST_F(Scroll, TheQuadTilesWithItsSizeAndScrollsWithoutWrapping) {
  // Set before the first frame, because the scale is read only in Start.
  object.transform().SetLocalScale({3, 2, 1});
  auto& quad = object.AddComponent<engine::SpriteRenderer>("Background");
  auto& scroll = object.AddComponent<UpdateUVOffset>();
  scroll.m_renderer = quad;
  scroll.UVTime = 0.5f;
  run.Frames(120);
  EXPECT_EQ(quad.material().mainTextureScale(), (engine::Vector2{3, 2}));
  // 120 frames are 2 s, so a counter near 2 shows that nothing wrapped at 1.
  EXPECT_NEAR(scroll.animateUVTime, 2, 0.02f);
  EXPECT_FLOAT_EQ(quad.material().mainTextureOffset().x, scroll.animateUVTime * 0.5f);
}

}  // namespace
