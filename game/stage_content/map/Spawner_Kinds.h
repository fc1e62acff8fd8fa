#pragma once
// The seven spawner kinds. The path kinds hand their enemies a flight; the placing kinds put
// them at the point's placement children; the pinning kinds also hang them under a scrolling
// parent; the rocket kind brings rockets in by their rocket type.
#include <vector>

#include "engine/core/Math.h"
#include "game/enemies/hub/TypeRocket.h"
#include "game/stage_content/map/EnemySpawner.h"

// Along the point's Bezier path, `rate` seconds apart (one frame at least).
class Path_Spawner : public EnemySpawner {
 public:
  Path_Spawner() : EnemySpawner(Pacing::RateAlways) {}

 protected:
  bool CanPlace(int i) const override;
  bool Fits(const engine::GameObject& enemy) const override;
  void Place(engine::GameObject& enemy, int i) override;
};

// Every enemy along the same waypoints: the children of `parentPoints`, read when it fires.
class PointToPoint_Spawner : public EnemySpawner {
 public:
  PointToPoint_Spawner() : EnemySpawner(Pacing::RateWhenAbove0) {}

 protected:
  void BeginFiring() override;
  bool CanPlace(int i) const override;
  bool Fits(const engine::GameObject& enemy) const override;
  void Place(engine::GameObject& enemy, int i) override;

 private:
  std::vector<engine::Vector2> waypoints;
};

// Enemy i along its own waypoints: the children of child i of `parentPoints`.
class Waypoints_Spawner : public EnemySpawner {
 public:
  Waypoints_Spawner() : EnemySpawner(Pacing::RateWhenAbove0) {}

 protected:
  bool CanPlace(int i) const override;
  bool Fits(const engine::GameObject& enemy) const override;
  void Place(engine::GameObject& enemy, int i) override;
};

// At the placement points, turned like them, all at once. The pinning kinds derive from it.
class AirFree_Spawner : public EnemySpawner {
 public:
  AirFree_Spawner() : EnemySpawner(Pacing::AllAtOnce) {}

 protected:
  bool CanPlace(int i) const override;
  bool Fits(const engine::GameObject& enemy) const override;
  void Place(engine::GameObject& enemy, int i) override;

  // Where a pinned enemy hangs (nullptr: it flies free) and how far its angle is turned.
  virtual engine::Transform* PinParent() const { return nullptr; }
  virtual float AngleOffset() const { return 0; }
};

// Pinned enemies that stand on the ground of the wave and scroll with it.
class PinMap_Spawner : public AirFree_Spawner {
 public:
  void Start() override;

 protected:
  engine::Transform* PinParent() const override;
};

// Pinned enemies that scroll with the terrain, turned a quarter further.
class PinTerrain_Spawner : public PinMap_Spawner {
 public:
  engine::Ref<engine::Transform> parentTerrains;  // the running map's terrain when left empty

 protected:
  engine::Transform* PinParent() const override;
  float AngleOffset() const override { return 90; }
};

class Rocket_Spawner : public EnemySpawner {
 public:
  static constexpr float kDropInHeight = 11;  // above the top of the view

  TypeRocket typeRocket = TypeRocket::MoveInThenCheckPlayer;

  Rocket_Spawner() : EnemySpawner(Pacing::RateWhenAbove0) {}

 protected:
  bool CanPlace(int i) const override;
  bool Fits(const engine::GameObject& enemy) const override;
  void Place(engine::GameObject& enemy, int i) override;
};
