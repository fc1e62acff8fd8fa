/*
 * Checks the path from an animated property to the line: the value is written through the
 * registry, and the next frame's Update carries it to both ends.
 */
#include "game/ui/effects/AutoLaser.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

TEST(AutoLaser, AClipDrivesTheAlphaOfBothEndsOfTheLine) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& beam = engine::GameObject::Create("Laser");
  auto& line = beam.AddComponent<engine::LineRenderer>();
  line.SetStartColor({1, 0.5f, 0, 1});
  // The end starts out blue, so the test also shows that the start's colour replaces it.
  line.SetEndColor({0, 0, 1, 1});
  beam.AddComponent<AutoLaser>().line = line;

  // Looked up by the registered names, so renaming either one breaks this test.
  const auto* alpha = engine::anim::AnimatedProperty::Find("AutoLaser", "alpha");
  ASSERT_NE(alpha, nullptr);
  (*alpha)(beam, 0.25f);
  run.Frames(1);
  EXPECT_EQ(line.startColor(), (engine::Color{1, 0.5f, 0, 0.25f}));
  EXPECT_EQ(line.endColor(), (engine::Color{1, 0.5f, 0, 0.25f}));
}

}  // namespace
