/*
 * Turns and fires a clone craft's turret and flies the craft to its point. Update shoots first,
 * then searches and turns, so a shot leaves along the angle set the frame before. MoveObject is a
 * separate routine that ends by handing the craft to a callback. isAttack gates the shooting
 * alone; the turret tracks either way.
 */
#include "game/ship_weapons/ships/Player14_Clone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/GameLayer.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/ship_weapons/core/ShipShot.h"
#include "game/ship_weapons/core/TargetSearch.h"

namespace {

// The screen the clone searches: the play field around the world origin.
constexpr engine::Vector2 kScreen{10.8f, 24};
constexpr float kArrived = 0.5f;

float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

void Player14_Clone::Update() {
  if (isAttack) Shoot();
  target = FindAndAttackEnemy();
  engine::Transform* turret = parentRotate.get();
  if (!turret) return;
  if (engine::Transform* locked = target.get()) {
    const engine::Vector3 d = locked->position() - turret->position();
    const engine::Vector2 direction{d.x, d.y};
    // Angle is unsigned, so a target below the turret needs its sign turned: straight down gives
    // 90, then -90. A target right on the pivot has no direction and counts as 0.
    float angle = direction.magnitude() < 1e-15f ? 0 : engine::Vector2::Angle({1, 0}, direction);
    if (locked->position().y < turret->position().y) angle = -angle;
    TurnToward(angle + offsetAngle);
  } else {
    TurnToward(0);
  }
  turret->SetEulerAngles({0, 0, rotation.z});
}

void Player14_Clone::TurnToward(float angle) {
  // Capped at 1 so a long frame stops on the angle and not past it; at rate 6 a 0.02 s frame
  // closes 0.12 of the gap.
  rotation.z = engine::Mathf::LerpAngle(rotation.z, angle, std::min(1.f, lerpAngle * engine::Time::deltaTime()));
}

engine::Transform* Player14_Clone::FindAndAttackEnemy() {
  return TargetSearch::Nearest(engine::Physics2D::OverlapBoxAll({0, 0}, kScreen, 0, targetLayer),
                               transform().position(), listIgroneEnemies, TargetSearch::Tie::LastFound);
}

void Player14_Clone::Shoot() {
  const float now = Now();
  if (now < timeToShot) return;
  // Counted from now, so a slow frame delays later shots and does not cause a catch-up burst.
  timeToShot = now + shotRate;
  for (const engine::Ref<engine::Transform>& muzzle : barrels) {
    if (!muzzle) continue;
    engine::Vector3 at = muzzle->position();
    at.z = GameLayer::layerBullet - 0.1f;
    ShipShot::Fire({idBlt, at, muzzle->eulerAngles().z, shotSpeed, kBulletLifetime, targetLayer},
                   [this](engine::GameObject* hit, engine::Vector3) {
                     if (owner) owner->HitWithMainCannon(hit);
                   });
  }
}

engine::Routine Player14_Clone::MoveObject(engine::Ref<engine::Transform> destination, float speed, float delay,
                                           std::function<void(Player14_Clone&)> arrived) {
  // The point is read anew each frame, so a moving one is followed. If it is gone the flight ends
  // there, but the delay and the callback still follow.
  while (engine::Transform* point = destination.get()) {
    const engine::Vector3 d = point->position() - transform().position();
    if (engine::Vector2{d.x, d.y}.magnitude() <= kArrived) break;
    transform().SetPosition(
        engine::Vector3::MoveTowards(transform().position(), point->position(), speed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{delay};
  if (arrived) arrived(*this);
}
