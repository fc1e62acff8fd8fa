/*
 * Moves straight for a frame, then turns the heading that the next frame's move will use.
 * OnSetBullet rolls the random values anew for each flight.
 */
#include "game/combat/bullets/Bullet_Curve.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/bullets/BulletAngle.h"

void Bullet_Curve::OnSetBullet() {
  Bullet_Linearly::OnSetBullet();
  if (randomCurve) {
    engine::Random& random = engine::Random::Global();
    // With randomTheta at 3 the rate starts at 0, 5 or 10 degrees per second.
    deltaCurve = 5.f * static_cast<float>(random.Range(0, randomTheta));
    beta = random.Range(0, 6) < 4 ? 1 : -1;
    deltaCurve *= static_cast<float>(beta);
    addSpeed = random.Range(0, 6) < 3;
  }
  timeAddSpeed = engine::Time::time() + timeToAddSpeed;
}

void Bullet_Curve::Update() {
  if (!actived || stop) return;
  // False means the bullet is already back in the pool, so it must not be turned.
  if (!StepOrEndOnHit()) return;
  if (timeToAddSpeed > 0 && engine::Time::time() < timeAddSpeed) return;
  Turn();
}

void Bullet_Curve::Turn() {
  // With minAddSpeed at 0.004 the rate gains 0.4 to 0.6 a frame, until it reaches 30 unless circle
  // is set.
  if (randomCurve && ((std::abs(deltaCurve) < 30 && addSpeed) || circle))
    deltaCurve += engine::Random::Global().Range(minAddSpeed, 1.5f * minAddSpeed) * static_cast<float>(beta) * 100.f;
  // A random circle turns by a fixed amount per frame; every other curve per second.
  const float step = randomCurve && circle ? engine::Time::timeScale() : engine::Time::deltaTime();
  engine::Vector3 angles = transform().eulerAngles();
  angles.z += deltaCurve * step;
  transform().SetEulerAngles(angles);
  velocityVector = BulletAngle::Direction(angles.z);
}
