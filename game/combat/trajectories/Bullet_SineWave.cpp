/*
 * Arming turns the shot's speed and angle into a period, an amplitude and a starting phase; each
 * frame then sets x afresh from the phase around the pivot and adds the rise to y.
 */
#include "game/combat/trajectories/Bullet_SineWave.h"

#include <cmath>
#include <numbers>

#include "engine/core/World.h"

void Bullet_SineWave::OnSetBullet() {
  SingleHitBullet::OnSetBullet();
  const float startSpeed = bulletInfo.startSpeed;
  const float startAngle = bulletInfo.startAngle;
  speed = startSpeed;
  m_height = startAngle != 0 ? height / std::abs(startAngle) : 0;
  pivot = transform().position();
  timePeriod = startSpeed != 0 ? kRisePerPeriod / startSpeed : 0;
  // Both phases start at zero offset, but from half a period the sine first falls and from a full
  // one it rises.
  startTime = timeSinceStart = timePeriod * (startAngle > 0 ? 0.5f : 1.f);
}

void Bullet_SineWave::Update() {
  if (collided) return;
  const float dt = engine::Time::deltaTime();
  nextPos = transform().position();
  if (timePeriod != 0)
    nextPos.x = pivot.x + m_height * std::sin(2 * std::numbers::pi_v<float> / timePeriod * timeSinceStart);
  nextPos.y += dt * speed;
  // Once this clock stops, the sine gives the same x each frame while y goes on rising.
  if (timeSinceStart < startTime + bulletInfo.startLifetime * timePeriod) timeSinceStart += dt;
  transform().SetPosition(nextPos);
}
