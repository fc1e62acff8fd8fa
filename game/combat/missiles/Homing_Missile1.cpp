/*
 * Puts a launch phase ahead of the inherited homing: Update brakes, leaps to the start speed,
 * waits out the pause and only then steers. The search runs separately from the physics step, so a
 * target may be picked while the shot still brakes. Update clears a lost target, which lets that
 * search pick again.
 */
#include "game/combat/missiles/Homing_Missile1.h"

#include "engine/core/World.h"
#include "game/combat/missiles/HomingTurn.h"

namespace Astrapod::Bullet {

void Homing_Missile1::OnSetBullet() {
  Homing_Missile::OnSetBullet();
  launch = false;
  spd = kLaunchSpeed;
  count = 0;
}

void Homing_Missile1::SearchTarget() {
  if (count >= kMaxPicks) return;
  // Only a successful pick counts; empty searches and a target given at launch do not.
  if (SearchRandomTarget()) ++count;
}

void Homing_Missile1::Update() {
  if (!actived || stop) return;
  const double now = engine::Time::time();
  if (!launch) {
    if (spd > minSlow) {
      spd -= lerpSlow;  // per frame
    } else {
      launch = true;
      spd = bulletInfo.startSpeed;
      timeToLaunch = now + timeDelayLaunch;
    }
    MoveForward(spd);
    return;
  }
  if (now <= timeToLaunch) return;  // the pause
  MoveForward(spd);
  const engine::Transform* aim = LiveTarget();
  if (!aim) {
    // Lost: the next search may pick another, within the limit.
    target = nullptr;
    spdLerp = lerpAngle;
    return;
  }
  if (now < t) {
    HoldStartAngle();
  } else if (follow) {
    spdLerp += addLerpSpd * engine::Time::deltaTime();
    TurnToward(transform(), aim->position(), spdLerp * engine::Time::deltaTime());
  }
  CloseIn(*aim);
}

}  // namespace Astrapod::Bullet
