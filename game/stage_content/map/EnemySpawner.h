#pragma once
// The frame every spawner kind shares: for each enemy i of the point, take it from the pool,
// count it, announce it and hand it its place or path; pace the enemies as the kind says;
// report the end after the last one.
//
// An enemy that cannot be placed is never taken: when the point's type is not the kind's,
// when the kind's placement objects are missing, or when the pool has nothing under the id.
// An enemy template without the placement interface the kind needs goes straight back to
// the pool. Only enemies actually placed are counted and announced, so the stage never waits
// for an enemy that is not on the field.
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/stage_content/layouts/SpawnTypes.h"
#include "game/stage_content/map/Spawner.h"

namespace engine {
class GameObject;
}

class EnemySpawner : public Spawner {
 public:
  enum class Pacing {
    AllAtOnce,       // every enemy and the end report in the firing step
    RateWhenAbove0,  // `rate` seconds after each enemy; at once with a rate of 0 or less
    RateAlways,      // `rate` seconds after each enemy, at least one frame
  };

  void OnSpawn() override;

 protected:
  explicit EnemySpawner(Pacing pacing) : pacing(pacing) {}

  // Called once when the point fires, before the first enemy.
  virtual void BeginFiring() {}
  // Whether enemy i can be placed: the point's type and the kind's placement objects.
  virtual bool CanPlace(int i) const = 0;
  // Whether the taken enemy has what the kind's placement calls.
  virtual bool Fits(const engine::GameObject& enemy) const = 0;
  // Places and activates enemy i; its drop flag is already written.
  virtual void Place(engine::GameObject& enemy, int i) = 0;

  // Placement point of enemy i: child min(i, children - 1) of `parentPoints`, or
  // `parentPoints` itself without children; nothing without `parentPoints`.
  engine::Transform* PlacementPoint(int i) const;
  bool PointTypeIs(SpawnTypes type) const;

 private:
  engine::Routine SpawnEnemies();
  void SpawnOne(int i);
  int Number() const;

  Pacing pacing;
};
