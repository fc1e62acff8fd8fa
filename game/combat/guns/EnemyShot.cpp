/*
 * Takes a bullet object from the pool, places it, arms it through IBullet and activates it;
 * FireFan repeats this over stepped angles.
 */
#include "game/combat/guns/EnemyShot.h"

#include "engine/core/GameObject.h"
#include "game/combat/bullets/BulletAngle.h"
#include "game/foundation/pool/PoolingManager.h"

engine::GameObject* EnemyShot::Fire() const {
  engine::GameObject* go = PoolingManager::GetObject(id);
  if (!go) return nullptr;
  auto* bullet = go->GetComponent<IBullet>();
  if (!bullet) return nullptr;
  if (parent) go->transform().SetParent(parent);
  go->transform().SetPosition(position);
  go->transform().SetRotation(rotation ? *rotation : engine::Quaternion::Euler({0, 0, angle}));
  // The bullet itself says whether its object must be active before SetBullet runs; otherwise it
  // is armed first.
  const bool activateFirst = bullet->ActivatesBeforeArming();
  if (activateFirst) go->SetActive(true);
  bullet->SetBullet(force, target, targetLayer, speed, lifetime, angle, onCollision, onDestroy, throughShield);
  if (!activateFirst) go->SetActive(true);
  return go;
}

void EnemyShot::FireFan(int count, float firstAngle, float stepAngle, float radius) const {
  EnemyShot copy = *this;
  for (int i = 0; i < count; ++i) {
    copy.angle = firstAngle + stepAngle * static_cast<float>(i);
    // Measured from the original position, so offsets do not add up; radius 0 starts every shot at
    // one point.
    copy.position = position + BulletAngle::Direction(copy.angle) * radius;
    copy.Fire();
  }
}
