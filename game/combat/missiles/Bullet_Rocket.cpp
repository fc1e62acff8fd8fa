/*
 * Flies the rocket in speed phases. Arming resets the speed and the phase flag; each Update then
 * picks the frame's speed, plans a move from it, tests that move with line casts and only
 * afterwards takes it. A hit without throughAll sends the rocket to the pool before it moves.
 */
#include "game/combat/missiles/Bullet_Rocket.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace Astrapod::Bullet {

void Bullet_Rocket::OnSetBullet() {
  Bullet_Linearly::OnSetBullet();
  linecastOn = bulletInfo.startSpeed >= kSweepSpeed;
  bltSpd = hasFixedStartSpeed ? fixedStartSpeed : bulletInfo.startSpeed;
  launch = false;
}

void Bullet_Rocket::Awake() {
  Bullet_Linearly::Awake();
  if (!checkPoints.empty()) return;
  // No check points: the rocket sweeps from its own position.
  checkPoints.push_back({&transform()});
}

void Bullet_Rocket::ChangeSpeed() {
  const double now = engine::Time::time();
  if (!launch) {
    // From speed 12 with the default loss of 0.5, the 24th frame would reach 0 and is held at 0.2.
    // The clamp yields minSpd itself, which makes the exact comparison below work.
    bltSpd = std::max(minSpd, bltSpd - deltaLerp);  // per frame
    if (bltSpd != minSpd) return;
    launch = true;
    // Until this time passes neither branch changes the speed, so the rocket creeps on at minSpd.
    timeToLaunch = now + timeDelayLaunch;
    if (drop) velocityVector = {-4.371139e-8f, -1, 0};
  } else if (now > timeToLaunch) {
    bltSpd = engine::Mathf::Lerp(bltSpd, rootBltSpd, betaLerp * engine::Time::deltaTime());
  }
}

void Bullet_Rocket::Update() {
  if (!actived || stop) return;
  ChangeSpeed();
  distance = bltSpd * engine::Time::deltaTime();
  lastFrame = transform().position();
  estimateFrame = lastFrame + velocityVector * distance;
  if (LinecastPlannedMove()) {
    engine::Collider2D& hit = *hit2D.collider;
    OnCollide(hit);
    DestroyedEffect(&hit.gameObject(), transform().position());
    if (!throughAll) {
      stop = true;
      CallPool();
      return;
    }
  }
  TakePlannedMove();
}

void Bullet_Rocket::OnCollide(engine::Collider2D& hit) {
  if (!actived) return;
  if (onCollision) {
    BulletCallback call = onCollision;  // the callback may re-arm this rocket
    call(&hit.gameObject(), transform().position());
  }
  if (throughAll) return;
  onCollision = nullptr;
  actived = false;
}

}  // namespace Astrapod::Bullet
