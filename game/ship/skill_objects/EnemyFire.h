#pragma once
// The enemy bullet on a touched object, cancelled: what the drones' lasers and shields do to
// enemy fire they touch.
#include "engine/core/GameObject.h"
#include "game/combat/core/IBullet.h"

inline void RevokeEnemyBullet(engine::GameObject& touched) {
  if (auto* bullet = touched.GetComponent<IBullet>(); bullet && bullet->GetBulletForce() == BulletForceType::Enemy)
    bullet->Revoke();
}
