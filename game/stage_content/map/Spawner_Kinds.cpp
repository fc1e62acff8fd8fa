/*
 * Supplies the steps in which the spawner kinds differ: whether enemy i has a place, whether the
 * enemy carries the interface needed, and how it is sent off. Place dereferences what CanPlace and
 * Fits have established without checking again, so both must have agreed first. Positions are read
 * when the point fires or the enemy is placed, because the point scrolls with its wave.
 */
#include "game/stage_content/map/Spawner_Kinds.h"

#include "engine/core/GameObject.h"
#include "game/combat/core/GameLayer.h"
#include "game/enemies/hub/IMove.h"
#include "game/enemies/hub/IPathFollower.h"
#include "game/enemies/hub/IPathFromObjects.h"
#include "game/enemies/hub/IRocket.h"
#include "game/enemies/hub/ITransform.h"
#include "game/foundation/paths/PathCreator.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage_content/map/Call_Data.h"
#include "game/stage_content/map/MapController.h"

namespace {

template <class Interface>
bool Has(const engine::GameObject& enemy) {
  return enemy.GetComponent<Interface>() != nullptr;
}

// The world (x, y) of the children of `parent`, in child order.
std::vector<engine::Vector2> ChildPoints(const engine::Transform* parent) {
  std::vector<engine::Vector2> points;
  // No parent gives an empty list, which the minimum of two waypoints then turns down.
  if (!parent) return points;
  for (const engine::Transform* child : parent->children()) {
    const engine::Vector3 at = child->position();
    points.push_back({at.x, at.y});
  }
  return points;
}

constexpr std::size_t kMinWaypoints = 2;

}  // namespace

// ---- Path_Spawner ----

bool Path_Spawner::CanPlace(int) const { return PointTypeIs(SpawnTypes::Path) && dataScript->pathScript; }

bool Path_Spawner::Fits(const engine::GameObject& enemy) const { return Has<IPathFollower>(enemy); }

void Path_Spawner::Place(engine::GameObject& enemy, int) {
  // The path is authored around the point; it follows the point down before it is flown.
  dataScript->pathScript->UpdatePoints();
  enemy.GetComponent<IPathFollower>()->SetPathFollower(*dataScript->pathScript);
}

// ---- PointToPoint_Spawner ----

void PointToPoint_Spawner::BeginFiring() { waypoints = ChildPoints(dataScript->parentPoints.get()); }

bool PointToPoint_Spawner::CanPlace(int) const {
  return PointTypeIs(SpawnTypes::Points) && waypoints.size() >= kMinWaypoints;
}

bool PointToPoint_Spawner::Fits(const engine::GameObject& enemy) const { return Has<IPathFromObjects>(enemy); }

// The points were read once in BeginFiring, so enemies that follow later fly the same world
// positions even if the point has scrolled on.
void PointToPoint_Spawner::Place(engine::GameObject& enemy, int) {
  enemy.GetComponent<IPathFromObjects>()->SetWaypoints(waypoints);
}

// ---- Waypoints_Spawner ----

namespace {
// Gives nullptr without a parent or when i is past the last group. With two groups, enemy 2 has
// none and CanPlace refuses it.
const engine::Transform* WaypointGroup(const Call_Data& data, int i) {
  const engine::Transform* parent = data.parentPoints.get();
  return parent && i < parent->childCount() ? parent->GetChild(i) : nullptr;
}
}  // namespace

bool Waypoints_Spawner::CanPlace(int i) const {
  if (!PointTypeIs(SpawnTypes::Points)) return false;
  const engine::Transform* group = WaypointGroup(*dataScript, i);
  return group && group->childCount() >= static_cast<int>(kMinWaypoints);
}

bool Waypoints_Spawner::Fits(const engine::GameObject& enemy) const { return Has<IPathFromObjects>(enemy); }

void Waypoints_Spawner::Place(engine::GameObject& enemy, int i) {
  // The group is read anew for each enemy, so one spawned later gets the positions where its
  // waypoints stand by then.
  enemy.GetComponent<IPathFromObjects>()->SetWaypoints(ChildPoints(WaypointGroup(*dataScript, i)));
}

// ---- AirFree_Spawner and the pinning kinds ----

bool AirFree_Spawner::CanPlace(int i) const { return PointTypeIs(SpawnTypes::None) && PlacementPoint(i); }

bool AirFree_Spawner::Fits(const engine::GameObject& enemy) const { return Has<ITransform>(enemy); }

void AirFree_Spawner::Place(engine::GameObject& enemy, int i) {
  const engine::Transform& point = *PlacementPoint(i);
  ITransform& placed = *enemy.GetComponent<ITransform>();
  engine::Vector3 at = point.position();
  // The enemy is hung under its parent before it is turned and placed, so the values set below
  // hold under the new parent. A pinned enemy takes its depth from the land layer instead of the
  // point.
  if (engine::Transform* pin = PinParent()) {
    enemy.transform().SetParent(pin, true);
    at.z = GameLayer::layerEnemyLand - 1;
  }
  placed.SetAngle(point.eulerAngles().z + AngleOffset());
  placed.SetPosition(at.x, at.y, at.z);
}

// Only the depth changes; x and y stay as they are. PinTerrain_Spawner inherits this step.
void PinMap_Spawner::Start() {
  engine::Vector3 at = transform().position();
  at.z = GameLayer::layerEnemyLand;
  transform().SetPosition(at);
}

// The enemy hangs beside the spawn point, under the same parent, not under the point itself.
engine::Transform* PinMap_Spawner::PinParent() const { return transform().parent(); }

// A parent set on the spawner wins over the map's terrain. Without either, the result is nullptr
// and the enemy stays unpinned at the point's own depth, though still turned by 90.
engine::Transform* PinTerrain_Spawner::PinParent() const {
  if (parentTerrains) return parentTerrains.get();
  const MapController* map = MapController::instance().get();
  return map ? map->parentMaps.get() : nullptr;
}

// ---- Rocket_Spawner ----

bool Rocket_Spawner::CanPlace(int i) const { return PlacementPoint(i) != nullptr; }

// This choice has to match the switch in Place, which uses IMove for the same single type and
// ITransform for the rest.
bool Rocket_Spawner::Fits(const engine::GameObject& enemy) const {
  return typeRocket == TypeRocket::MoveInThenCheckPlayer ? Has<IMove>(enemy) : Has<ITransform>(enemy);
}

void Rocket_Spawner::Place(engine::GameObject& enemy, int i) {
  const engine::Transform& point = *PlacementPoint(i);
  const engine::Vector3 local = point.localPosition();
  const float angle = point.localEulerAngles().z;
  // IRocket is optional: an enemy without it is still placed. The type is set before the rocket is
  // sent off.
  if (IRocket* rocket = enemy.GetComponent<IRocket>()) rocket->SetTypeRocket(typeRocket);
  switch (typeRocket) {
    case TypeRocket::MoveInThenCheckPlayer:
      // Local coordinates are passed on, so the target does not depend on how far the point has
      // scrolled.
      enemy.GetComponent<IMove>()->SetMoveLinearly(local.x, local.y, local.z, angle);
      return;
    case TypeRocket::AttackAfterEffect:
      // Only x and depth come from the point; the height and the angle of -90 are fixed, whatever
      // its rotation.
      enemy.GetComponent<ITransform>()->SetPositionAndAngle(point.position().x, kDropInHeight, local.z, -90);
      return;
    case TypeRocket::AttackAfterCheck: {
      // The ship's x is read at the moment of placing, and the centre line stands in when there is
      // no ship.
      const engine::Transform* ship = GP_Datas::Instance().player.get();
      enemy.GetComponent<ITransform>()->SetPositionAndAngle(ship ? ship->position().x : 0, kDropInHeight, 0, -90);
      return;
    }
    case TypeRocket::AttackAfterEffectHasAngle:
      enemy.GetComponent<ITransform>()->SetPositionAndAngle(local.x, local.y, local.z, angle);
      return;
  }
}
