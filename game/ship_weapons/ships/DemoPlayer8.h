#pragma once
// A self-flying copy of ship 8's saw and lightning for a ship the player does not steer (the
// captive ship of the mothership scene, which switches it on when the ship is freed). It flies
// toward the nearest enemy on the screen and holds 2.5 from it, or drifts between rest points
// above the middle of the field; its saw spins beside it and its bolts strike enemies near it,
// all with fixed damages (50 a saw contact, 100 a bolt less a quarter a bolt, 20 to a shield in
// the way), executions as the ship hit rule's. It follows the player's super power only to
// change its saw's look and size. No level, rank, main cannon, skills or stage gates.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/ship_weapons/ships/LockedBolts.h"
#include "game/ship_weapons/ships/SpinningSaw.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DemoPlayer8 : public engine::Component {
 public:
  static constexpr float kSawDamage = 50, kBoltDamage = 100, kShieldDamage = 20;
  static constexpr float kStandOff = 2.5f;

  bool supper = false;
  SpinningSaw saw;
  engine::LayerMask layerOnlyEnemy = 0;  // template: both searches and the saw
  engine::LayerMask targetLayer = 0;     // template: the bolts' lines
  LockedBolts bolts;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  void SetSizeSaw();
  virtual void DestroyedEffect(engine::Vector3 fxPosition);
  // The nearest live enemy on the screen within `radius` of `pointCenter`.
  engine::GameObject* GetEnemy(engine::Vector3 pointCenter, float radius) const;

 private:
  void OnCollision(engine::GameObject* other);
  void FindAndAttackEnemies();
  engine::Routine SawAppear();
  engine::Routine ControlMove(engine::Ref<engine::Transform> objMove, float delay);
};
