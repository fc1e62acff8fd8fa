/*
 * Flies a pooled bullet in a straight line to a point that is read again each frame while a target
 * is set. Coming within reach of the point and touching the target layer both end in Arrive, which
 * reports through onCollision. Leaving the screen border, tested in the physics step, reports
 * through onDestroy instead. Both ways return the bullet to the pool.
 */
#include "game/combat/shipbullets/Bullet_MoveToTarget.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/bullets/BulletAngle.h"
#include "game/combat/bullets/BulletScreen.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/LayerTest.h"

void Bullet_MoveToTarget::OnSetBullet() {
  // Cleared on each arming: left over from an earlier flight, it would make Update return at once.
  collided = false;
  if (target) {
    position = target->position();
    return;
  }
  engine::Random& random = engine::Random::Global();
  const float x = static_cast<float>(random.Range(-4, 4));  // -4 to 3
  const float y = static_cast<float>(random.Range(-3, 6));  // -3 to 5
  position = {x, y, GameLayer::layerBullet};
  transform().SetEulerAngles({0, 0, BulletAngle::Of(position - transform().position())});
}

void Bullet_MoveToTarget::Update() {
  if (collided) return;
  if (target) position = target->position();
  // MoveTowards stops at the point instead of passing it, so even a long frame cannot jump over
  // the arrival distance.
  transform().SetPosition(engine::Vector3::MoveTowards(transform().position(), position,
                                                       bulletInfo.startSpeed * engine::Time::deltaTime()));
  CheckCollide(position);
}

void Bullet_MoveToTarget::CheckCollide(engine::Vector3 point) {
  if (collided || engine::Vector3::Distance(transform().position(), point) >= kArrivalDistance) return;
  Arrive();
}

void Bullet_MoveToTarget::OnTriggerEnter2D(engine::Collider2D& col) {
  if (collided || !IsInLayerMask(col.gameObject(), bulletInfo.targetLayer)) return;
  Arrive();
}

void Bullet_MoveToTarget::Arrive() {
  // Must run before the next line, since OnCollide reads onCollision.
  OnCollide(nullptr);
  onCollision = nullptr;
  collided = true;
  ReturnToPool();
}

void Bullet_MoveToTarget::OnCollide(engine::Collider2D* /*hit*/) {
  if (!onCollision) return;
  BulletCallback call = onCollision;  // the callback may re-arm this bullet
  call(nullptr, transform().position());
}

void Bullet_MoveToTarget::FixedUpdate() {
  if (IsOutScreen()) OnDestroyed();
}

bool Bullet_MoveToTarget::IsOutScreen() {
  BulletScreen::FollowScreenBottom(border, 3);
  return BulletScreen::IsOutside(border, transform().position());
}

void Bullet_MoveToTarget::OnDestroyed() {
  if (onDestroy) {
    // Emptied before the call, so a handler set by the callback is kept.
    BulletCallback call = std::move(onDestroy);
    onDestroy = nullptr;
    call(&gameObject(), transform().position());
  }
  ReturnToPool();
}
