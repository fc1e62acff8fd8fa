#include "game/combat/trajectories/Bullet_MissileSine.h"

#include <utility>

#include "engine/core/Random.h"

void Bullet_MissileSine::SetBullet(BulletForceType force_, engine::Ref<engine::Transform> target_,
                                   engine::LayerMask targetLayer, float startSpeed, float startLifetime,
                                   float startAngle, BulletCallback onCollision_, BulletCallback onDestroy_,
                                   bool throughShield) {
  SwayingBullet::SetBullet(force_, std::move(target_), targetLayer, startSpeed, startLifetime, startAngle,
                           std::move(onCollision_), std::move(onDestroy_), throughShield);
  MoveSpeed = startSpeed;
  engine::Random& random = engine::Random::Global();
  const int rate = random.Range(5, 10);
  frequency = static_cast<float>(rate) * (random.Range(0, 10) < 5 ? 1.f : -1.f);
}
