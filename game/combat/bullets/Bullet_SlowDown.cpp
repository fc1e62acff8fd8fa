#include "game/combat/bullets/Bullet_SlowDown.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"

void Bullet_SlowDown::SetBullet(BulletForceType force_, engine::Ref<engine::Transform> target_,
                                engine::LayerMask targetLayer, float startSpeed, float startLifetime,
                                float startAngle, BulletCallback onCollision_, BulletCallback onDestroy_,
                                bool throughShield_) {
  Bullet_Linearly::SetBullet(force_, std::move(target_), targetLayer, startSpeed, startLifetime, startAngle,
                             std::move(onCollision_), std::move(onDestroy_), throughShield_);
  slowEnded = false;
  slowDelta = startSlowDelta;
}

void Bullet_SlowDown::FixedUpdate() {
  if (!actived || stop) return;
  const double now = engine::Time::time();
  if (now >= lifeTime) {
    OnDestroyed();
    return;
  }
  rootBltSpd = std::max(minSpeed, rootBltSpd - slowDelta * engine::Time::fixedDeltaTime());
  slowDelta = std::max(minSlowDelta, slowDelta - addSlowDelta);
  if (!slowEnded && rootBltSpd <= minSpeed) {
    slowEnded = true;
    lifeTime = now + betaLifetime;
  }
  if (IsOutScreen()) OnDestroyed();
}
