/*
 * Holds the flight rules shared by both called droids: the time-out, the choice of target and the
 * point to hover at. Enabling starts the clock, and FixedUpdate ends the flight by turning
 * freePosition into the exit point. Until then the droids' own updates call Hover and then
 * IdleSearch, which work together through target, enemy and freePosition.
 */
#include "game/ship/called_droids/Droid_Movement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/ship/droids/Droid_Data_Balance.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

constexpr float kFieldHalfWidth = 5.4f, kFieldHalfHeight = 9.6f;
constexpr float kEnemyHalfHeight = 7.5f;
// The box query takes the full size, 10.8 by 19.2, while the point tests compare against the half
// sizes.
constexpr engine::Vector2 kFieldSize{2 * kFieldHalfWidth, 2 * kFieldHalfHeight};
constexpr float kIdleHalfWidth = 4.5f, kIdleHalfHeight = 8;

// Lower than the play field: an enemy at y = 8 is inside the field but is not hovered at.
bool InEnemyBand(engine::Vector3 p) { return std::abs(p.x) < kFieldHalfWidth && std::abs(p.y) < kEnemyHalfHeight; }

}  // namespace

bool Droid_Movement::InField(engine::Vector3 point) {
  return std::abs(point.x) < kFieldHalfWidth && std::abs(point.y) < kFieldHalfHeight;
}

// Finds colliders that merely overlap the field's edge too, so callers that need the object's own
// position inside must also test InField.
std::vector<engine::Collider2D*> Droid_Movement::InPlayField(engine::LayerMask mask) {
  return engine::Physics2D::OverlapBoxAll({0, 0}, kFieldSize, 0, mask);
}

void Droid_Movement::OnEnable() {
  // A droid taken from the pool again still has the flag of its last flight and would leave at
  // once if it were not cleared.
  isTimeOut = false;
  timeToOut = engine::Time::time() + Droid_Data_Balance::GetDroidTimeOut(DroidId());
}

void Droid_Movement::FixedUpdate() {
  if (isTimeOut || !engine::Time::Reached(timeToOut)) return;
  // Set first, so the exit point is drawn once per flight. The droids' updates stop calling
  // IdleSearch when they see the flag, which keeps freePosition from being overwritten.
  isTimeOut = true;
  const float x = engine::Random::Global().Range(-style_.exitHalfWidth, style_.exitHalfWidth);
  freePosition = {x, kExitY, transform().position().z};
  OnTimeOut();
}

void Droid_Movement::GetPlayer() { player = GP_Datas::Instance().player; }

void Droid_Movement::GetTarget(engine::LayerMask layerTarget) {
  const std::vector<engine::Collider2D*> found = InPlayField(layerTarget);
  // When nothing is found the old target stays.
  if (!found.empty() && found.front()) target = found.front()->gameObject().transform();
}

bool Droid_Movement::IsValid(const engine::Transform* candidate) const {
  return candidate && InField(candidate->position()) && candidate->gameObject().activeInHierarchy();
}

void Droid_Movement::MoveTo(engine::Vector3 point, float step) {
  transform().SetPosition(engine::Vector3::MoveTowards(transform().position(), point, step));
}

void Droid_Movement::Hover() {
  // A target that was pooled, switched off or has left the field gives way to the ship, which
  // IdleSearch then takes as leave to search again.
  if (!IsValid(target.get())) target = player;
  MoveTo(GetFreePosition(), speed * engine::Time::deltaTime());
}

void Droid_Movement::IdleSearch() {
  // Searching goes on only while the droid has no active target other than the ship. What it finds
  // is flown to from the next Hover on.
  if (!TargetIsShip() && target && target->gameObject().activeInHierarchy()) return;
  if (engine::Time::Reached(timeToMove)) {
    timeToMove = engine::Time::time() + kIdleEvery;
    engine::Random& random = engine::Random::Global();
    const float z = player ? player->position().z : transform().position().z;
    freePosition = {random.Range(-kIdleHalfWidth, kIdleHalfWidth), random.Range(-kIdleHalfHeight, kIdleHalfHeight), z};
  }
  GetTarget(targetLayer);
}

// Picks the hover point by rank: beside a target other than the ship, then at the remembered
// enemy, then at the first enemy in the band, and last beside the idle point. The remembered enemy
// is kept while it qualifies, so the droid does not switch whenever the query's order changes.
engine::Vector3 Droid_Movement::GetFreePosition() {
  if (!TargetIsShip() && target) return GetBorderPosition(target->position(), style_.targetRadius);
  const engine::Vector3 hoverOffset{0, style_.enemyOffset, 0};
  if (enemy && enemy->gameObject().activeInHierarchy() && InEnemyBand(enemy->position()))
    return enemy->position() + hoverOffset;
  enemy = nullptr;
  for (engine::Collider2D* collider : InPlayField(enemyLayer)) {
    engine::Transform& found = collider->gameObject().transform();
    if (!found.gameObject().activeInHierarchy() || !InEnemyBand(found.position())) continue;
    enemy = &found;
    return found.position() + hoverOffset;
  }
  return GetBorderPosition(freePosition, style_.idleRadius);
}

// Picks a point on the circle round the centre, 60 degrees off the horizontal, on the side toward
// the middle of the field in x. For centre (1, 4), radius 3 and threshold 8, the offset is (-1.5,
// 2.6) and the result (-0.5, 6.6); a centre above the threshold gets the point below it.
engine::Vector3 Droid_Movement::GetBorderPosition(engine::Vector3 center, float radius) {
  if (saveTarget.get() != target.get()) saveTarget = target;
  const float rise = radius * std::sqrt(3.0f) / 2;
  offset = {center.x > 0 ? -radius / 2 : radius / 2, center.y > style_.borderThreshold ? -rise : rise};
  return {center.x + offset.x, center.y + offset.y, center.z};
}

int Droid_Movement::DroidId() const {
  const ObjectPool* pool = gameObject().GetComponent<ObjectPool>();
  return pool ? pool->id : 0;
}
