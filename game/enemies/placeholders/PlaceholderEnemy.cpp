/*
 * Runs an enemy from placement to its return to the pool. The placing methods reduce each kind of
 * flight to a start, a queue of points and a heading, and Appear stores these before activating
 * the object. Update then moves it through Flown and returns it once it has left the field. Damage
 * and Destroyed lead to Die, which reports the death and ends in the same ReturnToPool.
 */
#include "game/enemies/placeholders/PlaceholderEnemy.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/DieEventStruct.h"
#include "game/combat/core/GameLayer.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/paths/PathCreator.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/SceneInstance.h"

using engine::Vector2;
using engine::Vector3;

namespace {

Vector2 Direction(float degrees) { return {std::cos(degrees * engine::kDeg2Rad), std::sin(degrees * engine::kDeg2Rad)}; }

}  // namespace

void PlaceholderEnemy::GainHealth(float amount) { health = std::min(health + amount, startHealth); }

void PlaceholderEnemy::GainHealth(float amount, float addOverTime, float) { GainHealth(amount + addOverTime); }

void PlaceholderEnemy::TakeDamage(Damager& damager, bool) {
  // Further hits on a dead enemy stop here, so one death is not reported twice.
  if (health <= 0) return;
  health -= damager.damage;
  if (health <= 0) Die(&damager);
}

void PlaceholderEnemy::Destroyed() {
  if (health > 0) Die(nullptr);
}

// ---- placement ----

void PlaceholderEnemy::SetPathFollower(PathCreator& path) {
  std::vector<Vector2> points = path.GetListSpacedPoints(kPathSpacing, 1);
  // Falls back on the path's own points when the spacing yields none, since front() below needs at
  // least one.
  if (points.empty()) points = path.path.points;
  const Vector2 start = points.front();
  Appear({start.x, start.y, GameLayer::layerEnemy}, {points.begin() + 1, points.end()}, Vector2::down());
}

void PlaceholderEnemy::SetWaypoints(const std::vector<Vector2>& waypoints) {
  if (waypoints.size() < 2) {
    Morvix::Utility::Debug::Log("No waypoints assigned");
    return;
  }
  const Vector2 aim = waypoints[1] - waypoints[0];
  // The added 90 makes straight down the unturned pose: an aim of (0, -1) gives -90 + 90 = 0. Two
  // equal points give no direction, so the angle stays as it was.
  if (aim.sqrMagnitude() > 0) SetAngle(std::atan2(aim.y, aim.x) / engine::kDeg2Rad + 90);
  Appear({waypoints[0].x, waypoints[0].y, GameLayer::layerEnemy}, {waypoints.begin() + 1, waypoints.end()},
         Vector2::down());
}

void PlaceholderEnemy::SetPosition(float x, float y, float z) { Appear({x, y, z}, {}, Vector2::down()); }

void PlaceholderEnemy::SetAngle(float degrees) { transform().SetEulerAngles({0, 0, degrees}); }

void PlaceholderEnemy::SetPositionAndAngle(float x, float y, float z, float degrees) {
  SetAngle(degrees + 90);
  Appear({x, y, z}, {}, Direction(degrees));
}

// The z argument is ignored; the enemy layer's depth is used instead.
void PlaceholderEnemy::SetMoveLinearly(float x, float y, float, float degrees) {
  SetAngle(degrees + 90);
  Appear({x, y, GameLayer::layerEnemy}, {}, Direction(degrees));
}

void PlaceholderEnemy::Appear(Vector3 at, std::vector<Vector2> flight, Vector2 direction) {
  transform().SetPosition(at);
  route.assign(flight.begin(), flight.end());
  heading = direction;
  // Activation comes last, so the position, route and heading are in place when OnEnable resets
  // health and the entry flag.
  gameObject().SetActive(true);
}

// ---- life ----

void PlaceholderEnemy::Awake() {
  // The hit box sits on the stage's enemy layer, where the ship's shots look for targets.
  const GP_Datas* run = SceneInstance<GP_Datas>::Find();
  // enemyLayer is a bit mask and SetLayer takes an index: a mask of 256 gives layer 8. A zero mask
  // has no set bit to find, so the layer is left alone.
  if (run && run->enemyLayer != 0) gameObject().SetLayer(std::countr_zero(static_cast<unsigned>(run->enemyLayer)));
}

void PlaceholderEnemy::OnEnable() {
  health = startHealth;
  entered = false;
  appearedAt = engine::Time::time();
}

void PlaceholderEnemy::OnDisable() {
  route.clear();
  // A reused enemy must not call its previous user's callback, so the callback has to be set again
  // for each life.
  dieCallback = nullptr;
}

void PlaceholderEnemy::Update() {
  const Vector3 at = transform().position();
  Vector2 flat{at.x, at.y};
  if (speed > 0) {
    flat = Flown(flat, speed * engine::Time::deltaTime());
    transform().SetPosition({flat.x, flat.y, at.z});
  }
  if (!OutsideField(flat))
    entered = true;
  else if (entered || route.empty())
    ReturnToPool();
}

// Spends the frame's distance across as many points as it reaches. From (0, 0) with points (0, -1)
// and (0, -3) and distance 2, it drops the first point, has 1 left and returns (0, -2).
Vector2 PlaceholderEnemy::Flown(Vector2 from, float distance) {
  while (distance > 0 && !route.empty()) {
    const Vector2 gap = route.front() - from;
    const float length = gap.magnitude();
    // A point at the current position has no direction; skipping it avoids a division by zero and
    // keeps the last heading.
    if (length > 0) heading = gap / length;
    if (length > distance) return from + heading * distance;
    from = route.front();
    distance -= length;
    route.pop_front();
  }
  // The distance ran out exactly on a point while others remain, so the enemy stands there until
  // the next frame.
  if (!route.empty()) return from;
  const Vector2 next = from + heading * distance;
  // Clamps only a descent that starts at or above holdY, so an enemy already below it is not
  // pulled up. With holdY 5, a step from 5.01 to 4.985 ends at 5, and later steps stay there.
  if (heading.y < 0 && from.y >= holdY) return {next.x, std::max(next.y, holdY)};
  return next;
}

bool PlaceholderEnemy::OutsideField(Vector2 at) const {
  return std::fabs(at.x) > kFieldHalfWidth || std::fabs(at.y) > kFieldHalfHeight;
}

void PlaceholderEnemy::Die(Damager* hit) {
  // Set before any callback runs, so a handler that damages or destroys this enemy again finds it
  // dead; it also removes a negative remainder.
  health = 0;
  engine::GameObject& self = gameObject();
  if (dieCallback) dieCallback(self);
  EventDispatcherExtension::PostEvent(*this, EventID::BusrtItems, std::vector<engine::Transform*>{&transform()});
  EventDispatcherExtension::PostEvent(*this, EventID::OnEnemyDie,
                                      DieEventStruct(&self, static_cast<float>(engine::Time::time() - appearedAt)));
  // hit is null when the death came from Destroyed, which has no damager to notify.
  if (hit && hit->killEvent) hit->killEvent(self);
  // Pooling stays last, after the handlers have used the enemy's transform and dieCallback, which
  // OnDisable clears.
  ReturnToPool();
}

void PlaceholderEnemy::ReturnToPool() {
  EventDispatcherExtension::PostEvent(*this, EventID::OnPoolEnemy, &gameObject());
  PoolingManager::PoolObject(&gameObject());
}
