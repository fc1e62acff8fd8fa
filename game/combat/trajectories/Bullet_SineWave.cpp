#include "game/combat/trajectories/Bullet_SineWave.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/World.h"

void Bullet_SineWave::SetBullet(BulletForceType force_, engine::Ref<engine::Transform> target_,
                                engine::LayerMask targetLayer, float startSpeed, float startLifetime,
                                float startAngle, BulletCallback onCollision_, BulletCallback onDestroy_,
                                bool throughShield) {
  SingleHitBullet::SetBullet(force_, std::move(target_), targetLayer, startSpeed, startLifetime, startAngle,
                             std::move(onCollision_), std::move(onDestroy_), throughShield);
  speed = startSpeed;
  m_height = startAngle != 0 ? height / std::abs(startAngle) : 0;
  pivot = transform().position();
  timePeriod = startSpeed != 0 ? kRisePerPeriod / startSpeed : 0;
  startTime = timeSinceStart = timePeriod * (startAngle > 0 ? 0.5f : 1.f);
}

void Bullet_SineWave::Update() {
  if (collided) return;
  const float dt = engine::Time::deltaTime();
  nextPos = transform().position();
  if (timePeriod != 0)
    nextPos.x = pivot.x + m_height * std::sin(2 * std::numbers::pi_v<float> / timePeriod * timeSinceStart);
  nextPos.y += dt * speed;
  if (timeSinceStart < startTime + bulletInfo.startLifetime * timePeriod) timeSinceStart += dt;
  transform().SetPosition(nextPos);
}
