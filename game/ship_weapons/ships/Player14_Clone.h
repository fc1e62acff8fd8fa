#pragma once
// Ship 14's clone craft (pool 88025): sent out by the main cannon to a formation point, its
// turret turns toward the nearest enemy on the screen and it fires 88018 bullets wherever the
// turret points while it attacks; each hit is the main-cannon hit rule of the ship that sent it.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/foundation/pool/Sub_Object.h"

class Player_Attack;

class Player14_Clone : public Sub_Object {
 public:
  static constexpr int kPool = 88025;
  static constexpr int kBullet = 88018;
  static constexpr float kBulletLifetime = 2;

  bool isAttack = false;
  engine::Ref<engine::Transform> parentRotate;  // template: the turret
  float offsetAngle = 0;                        // template
  float lerpAngle = 6;                          // template: share of the remaining turn per second
  engine::Vector3 rotation;
  engine::Ref<engine::Transform> target;
  std::vector<engine::Ref<engine::Transform>> barrels;  // template
  float shotRate = 0.25f, shotSpeed = 18;
  int idBlt = kBullet;
  float timeToShot = 0;
  engine::LayerMask targetLayer = 0;  // template
  std::vector<int> listIgroneEnemies{30009, 30015, 30016, 30029, 30030, 38002, 30032, 30033,
                                     30034, 30035, 30036, 30037, 30038, 30040, 30041};
  engine::Ref<Player_Attack> owner;  // the weapon whose main-cannon hit its bullets deal

  void Update() override;
  // The nearest live enemy on the screen that is not skipped; the later one on equal distance.
  engine::Transform* FindAndAttackEnemy();
  // Flies to `destination` at `speed`, waits `delay` there and hands itself to `arrived`.
  engine::Routine MoveObject(engine::Ref<engine::Transform> destination, float speed, float delay,
                             std::function<void(Player14_Clone&)> arrived);

 private:
  void Shoot();
  void TurnToward(float angle);
};
