/*
 * Arms a pooled bullet and hands it back: each launch overwrites the data of the one before, then
 * OnSetBullet arms the kind from it, so that call stays last. A bullet kept by igroneRevoke still
 * goes back when its own code calls ReturnToPool.
 */
#include "game/combat/bullets/Bullet_Object.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/foundation/pool/PoolingManager.h"

void Bullet_Object::SetBullet(BulletForceType force_, engine::Ref<engine::Transform> target_,
                              engine::LayerMask targetLayer, float startSpeed, float startLifetime, float startAngle,
                              BulletCallback onCollision_, BulletCallback onDestroy_, bool throughShield_) {
  target = std::move(target_);
  force = force_;
  bulletInfo = BulletInfo(targetLayer, startSpeed, startLifetime, startAngle);
  onCollision = std::move(onCollision_);
  onDestroy = std::move(onDestroy_);
  throughShield = throughShield_;
  OnSetBullet();
}

void Bullet_Object::Revoke() {
  if (igroneRevoke) return;
  ReturnToPool();
}

void Bullet_Object::ReturnToPool() { PoolingManager::PoolObject(&gameObject()); }
