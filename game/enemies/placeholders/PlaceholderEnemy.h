#pragma once
// A stand-in enemy: it shows its sprite, flies the way its spawner hands it (a path, waypoints,
// a straight line, or down the field from where it was put), takes hits on its hit box, and at
// zero health posts what a destroyed enemy posts (its drops, its death) and goes back to the
// pool. Leaving the field also sends it back, so the stage never waits for it.
//
//   Killed:   BusrtItems, OnEnemyDie, OnPoolEnemy, then back to the pool.
//   Gone by:  OnPoolEnemy, then back to the pool.
#include <deque>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "game/enemies/hub/IBringItem.h"
#include "game/enemies/hub/IMove.h"
#include "game/enemies/hub/IPathFollower.h"
#include "game/enemies/hub/IPathFromObjects.h"
#include "game/enemies/hub/ITransform.h"
#include "game/foundation/pool/Sub_Character.h"

class PlaceholderEnemy : public Sub_Character,
                         public IPathFollower,
                         public IPathFromObjects,
                         public ITransform,
                         public IMove,
                         public IBringItem {
 public:
  // Beyond these the enemy has left the field: the play field's sides plus a margin, and the
  // tallest fitted screen (half-height 12.42) plus a margin.
  static constexpr float kFieldHalfWidth = 7.5f;
  static constexpr float kFieldHalfHeight = 14;
  // Spacing of the points a Bezier path is flown through.
  static constexpr float kPathSpacing = 0.2f;

  // Set by the template.
  float startHealth = 100;
  float speed = 2;  // units per second; 0 for enemies that only ride their parent
  // A flight down the field stops at this height (bosses hold their place there).
  float holdY = -std::numeric_limits<float>::infinity();

  float GetStartHealth() override { return startHealth; }
  float GetCurrentHealth() override { return health; }
  void GainHealth(float amount) override;
  // A stand-in heals the spread part at once.
  void GainHealth(float amount, float addOverTime, float addTime) override;
  bool IsAlive() override { return health > 0; }
  void SetDieCallback(DieCallback callback) override { dieCallback = std::move(callback); }
  // Ignored at zero health; the hit that takes the last health destroys the enemy.
  void TakeDamage(Damager& damager, bool ignoreInvincible) override;
  // Destroyed at once, as by contact.
  void Destroyed() override;

  void SetPathFollower(PathCreator& path) override;
  void SetWaypoints(const std::vector<engine::Vector2>& waypoints) override;
  void SetPosition(float x, float y, float z) override;
  void SetAngle(float degrees) override;
  void SetPositionAndAngle(float x, float y, float z, float degrees) override;
  void SetMoveLinearly(float x, float y, float z, float degrees) override;
  bool IsBringItems() const override { return bringItems; }
  void SetIsBringItems(bool value) override { bringItems = value; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Puts the enemy at `at` with its flight: through `route`, then along `heading`.
  void Appear(engine::Vector3 at, std::vector<engine::Vector2> route, engine::Vector2 heading);
  engine::Vector2 Flown(engine::Vector2 from, float distance);
  bool OutsideField(engine::Vector2 at) const;
  void Die(Damager* hit);
  void ReturnToPool();

  float health = 0;
  bool bringItems = false;
  DieCallback dieCallback;
  double appearedAt = 0;
  std::deque<engine::Vector2> route;
  engine::Vector2 heading = engine::Vector2::down();
  bool entered = false;  // has been inside the field since it appeared
};
