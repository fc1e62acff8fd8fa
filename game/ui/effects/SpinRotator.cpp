/*
 * Each activation arms the free spin, and Update applies it once the delay is over. SetToAngle
 * switches the free spin off and hands the rotation to a routine, so the two do not both write the
 * angle.
 */
#include "game/ui/effects/SpinRotator.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

void SpinRotator::OnEnable() {
  isAuto = true;
  timedelay = static_cast<float>(engine::Time::time()) + delay;
}

void SpinRotator::Update() {
  if (!isAuto || !(timedelay < engine::Time::time())) return;
  AxisOf(rot) = speedRotate * engine::Time::deltaTime();
  transform().Rotate(rot);
}

void SpinRotator::SetSpeed(float mul) {
  speedRotate *= mul;
  rot = transform().eulerAngles();
}

void SpinRotator::SetToAngle(float angle, std::function<void()> callback) {
  isAuto = false;
  StartRoutine(RotateTo(angle, std::move(callback)));
}

engine::Routine SpinRotator::RotateTo(float angle, std::function<void()> callback) {
  engine::Vector3 euler = transform().eulerAngles();
  float current = AxisOf(euler);
  // The loop ends on exact equality, so it relies on MoveTowardsAngle returning `angle` itself on
  // the last step.
  while (current != angle) {
    current = engine::Mathf::MoveTowardsAngle(current, angle, kTurnSpeed * engine::Time::deltaTime());
    engine::Vector3 turned;
    AxisOf(turned) = current;
    transform().SetEulerAngles(turned);
    co_await engine::NextFrame{};
  }
  // Runs one frame after the last turn, or without a wait when already at `angle`; it must not be
  // empty.
  callback();
}
