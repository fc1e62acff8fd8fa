/*
 * Steps through three states on one timer, changing the speed and direction that the inherited
 * Update flies by.
 */
#include "game/combat/bullets/Bullet_DropDown.h"

#include "engine/core/World.h"

void Bullet_DropDown::OnSetBullet() {
  Bullet_Linearly::OnSetBullet();
  stateBullet = 0;
  timeToDrop = engine::Time::time() + timeDeploy;
}

void Bullet_DropDown::FixedUpdate() {
  if (!actived || stop) return;
  const double now = engine::Time::time();
  if (now >= timeToDrop) {
    if (stateBullet == 0) {
      rootBltSpd = 0;
      // With the defaults the halt starts 0.5 seconds after launch and the fall about 0.1 later.
      timeToDrop = now + timeDropDelay;
      stateBullet = 1;
    } else if (stateBullet == 1) {
      velocityVector = {0, -1, 0};
      rootBltSpd = bulletInfo.startSpeed / 2;
      stateBullet = 2;
    }
  }
  if (ShouldEnd()) OnDestroyed();
}
