#include "game/combat/bullets/Bullet_Ball.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"

void Bullet_Ball::SetBullet(BulletForceType force_, engine::Ref<engine::Transform> target_,
                            engine::LayerMask targetLayer, float startSpeed, float startLifetime, float startAngle,
                            BulletCallback onCollision_, BulletCallback onDestroy_, bool throughShield_) {
  Bullet_Linearly::SetBullet(force_, std::move(target_), targetLayer, startSpeed, startLifetime, startAngle,
                             std::move(onCollision_), std::move(onDestroy_), throughShield_);
  originSpeed = startSpeed;
  slowDelta = startSlowDelta;
}

void Bullet_Ball::FixedUpdate() {
  if (!actived || stop) return;
  if (engine::Time::time() >= lifeTime) {
    OnDestroyed();
    return;
  }
  rootBltSpd -= slowDelta * engine::Time::fixedDeltaTime();
  if (originSpeed * rootBltSpd < 0) slowDelta = std::max(minSlowDelta, slowDelta - addSlowDelta);
  if (IsOutScreen()) OnDestroyed();
}
