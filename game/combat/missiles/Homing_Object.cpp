/*
 * Carries a shot from arming to its return to the pool. FixedUpdate ends the flight on expiry or
 * out of bounds and otherwise calls the kind's SearchTarget, while accepted trigger contacts end
 * it as hits. Both endings clear actived and set stop, which turns away later steps and contacts.
 * Kinds call ArmFlight when the bullet is set and move the shot in their own Update.
 */
#include "game/combat/missiles/Homing_Object.h"

#include <cmath>
#include <span>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/bullets/BulletScreen.h"
#include "game/combat/core/LayerTest.h"
#include "game/combat/field/PlayField.h"

namespace Astrapod::Bullet {

void Homing_Object::ArmFlight() {
  const double now = engine::Time::time();
  startTime = now;
  actived = true;
  lifeTime = now + bulletInfo.startLifetime;
}

void Homing_Object::MoveForward(float speed) {
  transform().SetPosition(transform().position() + transform().up() * (speed * engine::Time::deltaTime()));
}

void Homing_Object::FixedUpdate() {
  if (!actived || stop) return;
  // The end is checked before the search, so an expired shot picks no new target.
  if (engine::Time::time() >= lifeTime || IsOutOfBounds()) {
    OnDestroyed();
    return;
  }
  SearchTarget();
}

void Homing_Object::FillTargets() {
  // The query may fill fewer than ten slots, and pointers left from the last search would then
  // count as candidates.
  listCols.fill(nullptr);
  engine::Physics2D::OverlapCircle(transform().position(), checkRange, std::span(listCols), bulletInfo.targetLayer);
  listTargets.clear();
  for (auto slot = listCols.rbegin(); slot != listCols.rend(); ++slot) {
    if (!*slot) continue;
    const engine::Vector3 p = (*slot)->transform().position();
    // Positions exactly on the edge count as on the field here, while IsOnScreen excludes them.
    if (std::fabs(p.x) <= combat::kFieldHalfWidth && std::fabs(p.y) <= combat::kFieldTop) listTargets.push_back(*slot);
  }
}

engine::Collider2D* Homing_Object::RandomCandidate() const {
  if (listTargets.empty()) return nullptr;
  return listTargets[engine::Random::Global().Range(0, static_cast<int>(listTargets.size()))];
}

// An inactive target yields nullptr but stays stored in target; whether to drop it is up to the
// caller.
const engine::Transform* Homing_Object::LiveTarget() const {
  const engine::Transform* t = target.get();
  return t && t->gameObject().activeInHierarchy() ? t : nullptr;
}

float Homing_Object::DistanceTo(const engine::Transform& other) const {
  return engine::Vector3::Distance(transform().position(), other.position());
}

bool Homing_Object::AcceptsContact(const engine::Collider2D& col) const {
  return IsInLayerMask(col.gameObject(), bulletInfo.targetLayer) && !stop;
}

void Homing_Object::OnTriggerEnter2D(engine::Collider2D& col) {
  if (!AcceptsContact(col)) return;
  EndByHit(col.gameObject(), transform().position());
}

void Homing_Object::EndByHit(engine::GameObject& touched, engine::Vector3 at) {
  OnCollide(touched);
  DestroyedEffect(&touched, at);
  stop = true;
  ReturnToPool();
}

void Homing_Object::OnCollide(engine::GameObject& touched) {
  if (!actived) return;
  actived = false;
  if (!onCollision) return;
  // The callback is moved to a local and the member cleared before the call, so it cannot fire
  // twice, even if the call leads back here.
  BulletCallback call = std::move(onCollision);
  onCollision = nullptr;
  call(&touched, transform().position());
}

void Homing_Object::DestroyedEffect(engine::GameObject* /*fxParent*/, engine::Vector3 fxPosition) {
  if (IsOnScreen(fxPosition)) ShowRandomEffect(fxPosition);
}

void Homing_Object::ShowRandomEffect(engine::Vector3 at) const {
  if (allDestroyEffects.empty()) return;
  const int pick = engine::Random::Global().Range(0, static_cast<int>(allDestroyEffects.size()));
  ShowPooledEffect(allDestroyEffects[pick], at);
}

bool Homing_Object::IsOnScreen(engine::Vector3 at) {
  return std::fabs(at.x) < combat::kFieldHalfWidth && at.y < combat::kFieldTop && at.y > BulletScreen::LowestVisibleY();
}

void Homing_Object::OnDestroyed() {
  stop = true;
  actived = false;
  // Read before the callback runs, so the report and the effect share one position even if the
  // callback moves the shot.
  const engine::Vector3 at = transform().position();
  if (onDestroy) {
    BulletCallback call = std::move(onDestroy);
    onDestroy = nullptr;
    call(&gameObject(), at);
  }
  if (IsOnScreen(at)) DestroyedEffect(nullptr, at);
  ReturnToPool();
}

}  // namespace Astrapod::Bullet
