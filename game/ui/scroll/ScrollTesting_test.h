#pragma once
// A headless engine with the boards' camera (orthographic, half-height 9.6, at z -10 on the
// 1080 x 1920 design screen: 100 pixels per world unit, the origin at the centre) and the
// primary pointer driven by one finger in world units, one frame per report.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/runtime/EngineTestSupport.h"

namespace scroll_testing {

struct PointerFixture : ::testing::Test {
  engine::testing::HeadlessEngine h;
  engine::GameObject& cameraObject = engine::testing::MakeMainCamera().gameObject();

  void Press(float x, float y) { Report(engine::InputEvent::FingerDown(0, Pixels(x, y))); }
  void Move(float x, float y) { Report(engine::InputEvent::FingerMove(0, Pixels(x, y))); }
  void Release() { Report(engine::InputEvent::FingerUp(0)); }
  // The finger lifts after a last move to the point.
  void ReleaseAt(float x, float y) { Report(engine::InputEvent::FingerUp(0, Pixels(x, y))); }
  void Report(const engine::InputEvent& event) {
    engine::InputState::Of(h.world).Push(event);
    h.Frames(1);
  }
  std::size_t runningRoutines() { return h.world.routines().Count(); }

  static engine::Vector2 Pixels(float x, float y) { return {540 + 100 * x, 960 + 100 * y}; }
};

}  // namespace scroll_testing
