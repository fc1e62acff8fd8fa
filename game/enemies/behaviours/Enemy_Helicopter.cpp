/*
 * Arms and disarms the aim and gun components around a timed departure. OnEnable starts unarmed
 * and schedules Leave; OnMoveEnded arms in between; Leave sets the flag, switches the gun off and
 * hands over to LeaveScene, which finishes through destroyScript.
 */
#include "game/enemies/behaviours/Enemy_Helicopter.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/World.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/destroy/Enemy_Destroy.h"

namespace {

const bool kCallable =
    (engine::MethodRegistry::Register<Enemy_Helicopter>("OnMoveEnded", &Enemy_Helicopter::OnMoveEnded), true);

}  // namespace

Enemy_Helicopter::~Enemy_Helicopter() { (void)kCallable; }

void Enemy_Helicopter::SetArmed(bool armed) {
  if (rotateScript) rotateScript->SetEnabled(armed);
  if (attackScript) attackScript->SetEnabled(armed);
}

void Enemy_Helicopter::OnEnable() {
  SetArmed(false);
  leave = false;
  Invoke(&Enemy_Helicopter::Leave, timeLeave);
}

// Drops the pending departure, so the next OnEnable starts a full timeLeave.
void Enemy_Helicopter::OnDisable() { CancelInvoke(&Enemy_Helicopter::Leave); }

void Enemy_Helicopter::OnMoveEnded() {
  if (!leave) SetArmed(true);
}

void Enemy_Helicopter::Leave() {
  leave = true;
  if (rotateScript) rotateScript->LerpToDefault();
  if (attackScript) attackScript->SetEnabled(false);
  StartRoutine(LeaveScene());
}

engine::Routine Enemy_Helicopter::LeaveScene() {
  engine::Vector3 goal = transform().position();
  // The test is strict, so an x of exactly 0 takes the left exit.
  goal.x = goal.x > 0 ? kExitX : -kExitX;
  float speed = 1;
  while (true) {
    const engine::Vector3 at = transform().position();
    if ((goal - at).sqrMagnitude() < 1e-10f) {
      if (destroyScript) destroyScript->Destroy(DestroyType::WhenDone);
      co_return;
    }
    transform().SetPosition(engine::Vector3::MoveTowards(at, goal, speed * engine::Time::deltaTime()));
    // Grows per frame, not per second: after 60 frames the speed has gone from 1 to 16.
    speed += 0.25f;
    co_await engine::NextFrame{};
  }
}
