/*
 * Runs a three-step flight driven by stateBullet: a timed glide to the cannon point, a short stop
 * for aiming, then straight flight with linecast hits. Update runs one step per frame, and each
 * step sets up the next when its clock time has passed. The inherited target has two uses: the
 * cannon point while gliding, an enemy while aiming.
 */
#include "game/combat/shipbullets/Bullet_Player3.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/bullets/BulletAngle.h"
#include "game/combat/targets/EnemyTargets.h"

void Bullet_Player3::OnSetBullet() {
  Bullet_Linearly::OnSetBullet();
  stateBullet = 0;
  timeToCheck = engine::Time::time() + timeToCheckTarget;
  // Without a cannon point the bullet aims where it was put.
  targetPoint = target ? target->position() : transform().position();
}

void Bullet_Player3::Update() {
  if (stop) return;
  const double now = engine::Time::time();
  switch (stateBullet) {
    case 0: Glide(now); break;
    case 1: Aim(now); break;
    default: Fly(); break;
  }
}

void Bullet_Player3::Glide(double now) {
  // The clock ends the glide, not the arrival. At speed 10 for 0.5 seconds it covers up to 5
  // units; a nearer point is reached early and the bullet waits there.
  if (now <= timeToCheck) {
    transform().SetPosition(
        engine::Vector3::MoveTowards(transform().position(), targetPoint, kGlideSpeed * engine::Time::deltaTime()));
    return;
  }
  stateBullet = 1;
  rootBltSpd = 0;
  // Aim searches only while target is empty, so the cannon point has to be dropped here.
  target = nullptr;
  timeToLaunch = now + kAimSeconds;
}

void Bullet_Player3::Aim(double now) {
  if (now <= timeToLaunch) {
    if (!target) {
      target = FindAndAttackEnemy();
      TurnToward(0, kSearchTurnRate);
    } else {
      // The first enemy found is kept until launch, even if another comes nearer.
      TurnToward(BulletAngle::Of(target->position() - transform().position()), kAimTurnRate);
    }
    return;
  }
  stateBullet = 2;
  rootBltSpd = bulletInfo.startSpeed;
  // The course is fixed from the angle reached so far, so an unfinished turn launches off the
  // enemy's line.
  velocityVector = BulletAngle::Direction(transform().eulerAngles().z);
}

void Bullet_Player3::TurnToward(float degrees, float rate) {
  // At rate 26 and 60 frames per second the share is about 0.43, so a gap of 90 degrees closes by
  // 39 in the first frame.
  const float z = engine::Mathf::LerpAngle(transform().eulerAngles().z, degrees, rate * engine::Time::deltaTime());
  transform().SetEulerAngles({0, 0, z});
}

void Bullet_Player3::Fly() {
  PlanMove();
  if (LinecastPlannedMove() && hit2D.collider) {
    engine::GameObject& touched = hit2D.collider->gameObject();
    OnCollide(*hit2D.collider);
    DestroyedEffect(&touched, transform().position());
    if (!throughAll) {
      stop = true;
      CallPool();
      return;
    }
  }
  TakePlannedMove();
}

engine::Transform* Bullet_Player3::FindAndAttackEnemy() {
  // Reset for each search, or the last result would shut out enemies farther away.
  minDistance = std::numeric_limits<float>::max();
  engine::Transform* best = nullptr;
  const engine::Vector2 self = transform().position();
  for (engine::Collider2D* collider : engine::Physics2D::OverlapBoxAll({0, 0}, {10.8f, 24}, 0, layerMask())) {
    if (!collider || !combat::IsLiveEnemyTarget(*collider, listIgroneEnemies)) continue;
    const float d = engine::Vector2::Distance(self, collider->transform().position());
    if (d > minDistance) continue;  // an equal distance replaces: of equals the last wins
    minDistance = d;
    best = &collider->transform();
  }
  return best;
}
