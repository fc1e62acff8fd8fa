/*
 * Swings a drone's beam between two angles in a routine that SetRotate starts and that then waits
 * for the appear event before moving.
 */
#include "game/ship/skill_objects/Drone_AutoRotate.h"

#include "engine/core/MethodRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {

// Registered by name during static initialisation, so that animation events can find the methods;
// the comma expression ends in true.
const bool kCallable = (engine::MethodRegistry::Register<Drone_AutoRotate>("OnLaser", &Drone_AutoRotate::OnLaser),
                        engine::MethodRegistry::Register<Drone_AutoRotate>("Off", &Drone_AutoRotate::Off), true);

constexpr float kMostFirstPause = 0.5f;

}  // namespace

void Drone_AutoRotate::SetRotate(float direction) {
  (void)kCallable;
  // A reused drone may still have a sweep running, and two would both turn the same rotation.
  StopRoutine(sweep);
  rotation.z = 0;
  Apply();
  leftAngle = targetAngle * direction;
  sweep = StartRoutine(Sweep());
}

void Drone_AutoRotate::Apply() {
  if (parentRotate) parentRotate->SetLocalEulerAngles(rotation);
}

engine::Routine Drone_AutoRotate::Sweep() {
  co_await engine::WaitUntil{[this] { return appear; }};
  co_await engine::WaitForSeconds{engine::Random::Global().Range(0.0f, kMostFirstPause)};
  while (true) {
    rotation.z = engine::Mathf::MoveTowardsAngle(rotation.z, leftAngle, speed * engine::Time::deltaTime());
    Apply();
    if (rotation.z == leftAngle) {
      // isLeft alone picks the next end: with targetAngle -20 and isLeft false, reaching +20 leads
      // back to -20.
      leftAngle = isLeft ? -targetAngle : targetAngle;
      isLeft = !isLeft;
      co_await engine::WaitForSeconds{delay};
    }
    co_await engine::NextFrame{};
  }
}
