/*
 * Resets the heading on each enable, then waits and eases the spinner's speedRotate toward speed,
 * one step per frame, until the two are equal.
 */
#include "game/enemies/behaviours/Enemy_Rotate.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ui/effects/Rotate.h"

void Enemy_Rotate::OnEnable() {
  transform().SetEulerAngles({0, 0, startAngle});
  StartRoutine(AutoEnable());
}

engine::Routine Enemy_Rotate::AutoEnable() {
  co_await engine::WaitForSeconds{delay};
  while (rotateScript && rotateScript->speedRotate != speed) {
    co_await engine::WaitForEndOfFrame{};
    // The spinner may have gone during the wait, after the loop test passed.
    if (!rotateScript) co_return;
    rotateScript->speedRotate =
        engine::Mathf::MoveTowards(rotateScript->speedRotate, speed, kSpinUpPerSecond * engine::Time::deltaTime());
  }
}
