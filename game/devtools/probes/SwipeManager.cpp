/*
 * Turns one press and its release into flags; the accessors and Update() share Refresh(), so the
 * order in which components run does not matter.
 */
#include "game/devtools/probes/SwipeManager.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderWorld.h"

const SwipeManager::Flags& SwipeManager::Refresh() {
  const int frame = world().time().frameCount();
  // A second read in the release frame would find pressed_ already false and lose the flags.
  if (frame == frame_) return flags_;
  frame_ = frame;
  flags_ = {};
  const engine::InputState& input = engine::InputState::Of(world());
  const engine::Vector3 pointer = input.mousePosition();
  const double now = world().time().realtimeSinceStartup();
  if (input.GetMouseButtonDown(0)) {
    pressed_ = true;
    pressAt_ = {pointer.x, pointer.y};
    pressTime_ = now;
  }
  if (!pressed_ || !input.GetMouseButtonUp(0)) return flags_;
  pressed_ = false;
  // On a screen 960 pixels high the factor is 2, so 30 pixels count as 60.
  const float toDesign = kDesignHeight / static_cast<float>(engine::RenderWorld::Of(world()).screen().height);
  const engine::Vector2 moved = (engine::Vector2(pointer.x, pointer.y) - pressAt_) * toDesign;
  if (moved.magnitude() <= kTapDistance && now - pressTime_ <= kTapSeconds) {
    // A stroke that fails either tap limit is tried as a swipe.
    flags_.tap = true;
  } else if (std::fabs(moved.x) >= std::fabs(moved.y)) {
    flags_.left = moved.x < -kSwipeDistance;
    flags_.right = moved.x > kSwipeDistance;
  } else {
    flags_.down = moved.y < -kSwipeDistance;
    flags_.up = moved.y > kSwipeDistance;
  }
  return flags_;
}
