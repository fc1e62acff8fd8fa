#include "game/combat/bullets/Bullet_Drop.h"

#include "engine/core/World.h"
#include "game/combat/bullets/BulletAngle.h"

void Bullet_Drop::OnSetBullet() {
  Bullet_Linearly::OnSetBullet();
  mul = engine::Time::time();
  add = 1;
  add2 = 1;
}

void Bullet_Drop::FixedUpdate() {
  if (!stop) {
    const float step = engine::Time::fixedDeltaTime();
    // The pull grows with the time since launch, whenever in the run the bullet was fired.
    const float sinceLaunch = static_cast<float>(engine::Time::time() - mul);
    rootBltSpd += sinceLaunch * add * step;
    add += 0.5f * step;
    add2 += 0.5f;
    bulletInfo.startAngle = engine::Mathf::LerpAngle(bulletInfo.startAngle, -180.f, add2 * step);
    transform().SetEulerAngles({0, 0, bulletInfo.startAngle});
    velocityVector = BulletAngle::Direction(bulletInfo.startAngle);
  }
  Bullet_Linearly::FixedUpdate();
}
