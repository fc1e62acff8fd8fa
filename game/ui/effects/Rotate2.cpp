/*
 * OnEnable resets the swing, and Update picks the direction before it steps the angle.
 */
#include "game/ui/effects/Rotate2.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

constexpr float kTopOfScreen = 12;
constexpr float kStepPerFrame = 0.02f;

}  // namespace

void Rotate2::OnEnable() {
  transform().SetEulerAngles({});
  angle = 0;
  r = 1;
}

void Rotate2::Update() {
  if (transform().position().y > kTopOfScreen) return;
  // Tested before the step and strictly, so the angle goes past a limit before it turns.
  if (angle > angleMax) r = -1;
  if (angle < angleMin) r = 1;
  angle += engine::Time::timeScale() * speedRotate * static_cast<float>(r) * kStepPerFrame;
  transform().SetEulerAngles({0, 0, angle});
}
