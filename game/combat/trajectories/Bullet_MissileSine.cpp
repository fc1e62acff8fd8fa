/*
 * Completes the base class's arming with the shot's speed and a random sway rate and side.
 */
#include "game/combat/trajectories/Bullet_MissileSine.h"

#include "engine/core/Random.h"

void Bullet_MissileSine::OnSetBullet() {
  SwayingBullet::OnSetBullet();
  MoveSpeed = bulletInfo.startSpeed;
  engine::Random& random = engine::Random::Global();
  // For whole numbers the upper bound is left out, so this gives 5 to 9; below, 0 to 4 out of 0 to
  // 9 makes the sign positive half the time.
  const int rate = random.Range(5, 10);
  frequency = static_cast<float>(rate) * (random.Range(0, 10) < 5 ? 1.f : -1.f);
}
