/*
 * Turns a mount back and forth in a coroutine, switching the attached gun on after the first sweep
 * and off after the last. RotateAttack awaits Rotate, so a sweep finishes before the sign flips.
 */
#include "game/enemies/attacks/Turret_AngleFixed_Attack.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/combat/guns/Gun_Attack.h"

void Turret_AngleFixed_Attack::OnEnable() { StartRoutine(RotateAttack()); }

engine::Routine Turret_AngleFixed_Attack::RotateAttack() {
  while (true) {
    float angle = -angleFixed;
    for (int i = 0; i < countTurnRotate; ++i) {
      co_await Rotate(angle);
      if (i == 0 && attackScript) attackScript->StartSyncAttack(true);
      angle = -angle;
    }
    if (attackScript) attackScript->StopSyncAttack();
    co_await engine::WaitForSeconds{timeTurn};
  }
}

engine::Routine Turret_AngleFixed_Attack::Rotate(float angle) {
  if (!parentRotate) co_return;
  engine::Vector3 angles = parentRotate->eulerAngles();
  while (angles.z != angle) {
    angles.z = engine::Mathf::MoveTowardsAngle(angles.z, angle, kTurnSpeed * engine::Time::deltaTime());
    // Equal headings can differ as numbers, such as 320 and -40; without this snap the exact loop
    // test might never be met.
    if (std::fabs(engine::Mathf::DeltaAngle(angles.z, angle)) < 1e-4f) angles.z = angle;
    parentRotate->SetEulerAngles(angles);
    co_await engine::NextFrame{};
  }
}
