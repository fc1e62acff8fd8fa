#pragma once
// Ship 13's main-cannon clone (pool 88024): flies to its formation point, drifts upward while
// it slows down and explodes; it removes the enemy bullets it touches and explodes at once on
// the first enemy with health it meets. Its hits are the main-cannon hit rule of its ship.
#include <array>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/foundation/pool/Sub_Object.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine
class Player_Attack;

class Player13_Clone : public Sub_Object {
 public:
  static constexpr int kPool = 88024;
  static constexpr float kBlastRadius = 3;
  static constexpr float kSlowAfter = 1, kSlowPerFrame = 0.08f, kArrived = 0.5f;

  engine::LayerMask layerMask = 0;  // template: what it reacts to and its blast hits
  std::array<int, 3> revokeEfxIds{91001, 91002, 91003};
  int idDestroyEfx = 91015;
  engine::Ref<Player_Attack> owner;  // the weapon whose main-cannon hit it deals

  void OnTriggerStay2D(engine::Collider2D& other) override;
  // Flies toward `target` at `speed`, slowing by 0.08 a frame after its first second, until
  // within 0.5 of it or stopped; then hands itself to `arrived`.
  engine::Routine MoveObject(engine::Vector3 target, float speed, std::function<void(Player13_Clone&)> arrived);
  // The blast of `layers` around `at`, each hit box a main-cannon hit of `owner`.
  static void ExpAttack(Player_Attack* owner, engine::Vector3 at, engine::LayerMask layers, int effectId);
  // Its own blast, then back to the pool.
  void DestroyMainBullet();
  void RevokeEffect(engine::Vector3 position);
};
