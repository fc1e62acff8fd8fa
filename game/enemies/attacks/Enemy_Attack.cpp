/*
 * Turns the mount with the angle helpers of Enemy_LookAtPlayer, but without limits or a rest
 * state.
 */
#include "game/enemies/attacks/Enemy_Attack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/stage/datas/GP_Datas.h"

namespace Astrapod::Enemy {

void Enemy_Attack::OnEnable() { target = GP_Datas::Instance().player; }

void Enemy_Attack::Update() {
  if (!rotateToTarget || !target || !parentRotate) return;
  const engine::Vector3 pivot = parentRotate->position();
  const engine::Vector3 aim = target->position();
  direction = aim - pivot;
  angle = Enemy_LookAtPlayer::AimAngle({direction.x, direction.y}, aim.y < pivot.y) + offsetAngle;
  // The factor is a share of the remaining gap, so the turn slows as it closes: at speed 8 and
  // 1/60 s, a frame takes about 13% of it.
  rotation.z = Enemy_LookAtPlayer::TurnToward(rotation.z, angle, lerpAngleSpeed * engine::Time::deltaTime());
  parentRotate->SetEulerAngles(rotation);
}

}  // namespace Astrapod::Enemy
