#pragma once
// A wingman drone beside the ship: while attacking it looks for the nearest live enemy in
// reach twice a second, turns its pivot (the barrels hang under it) towards it, and hits
// with the drone's damage; the shield of ability 6 sits on its outer side. Its gun comes
// from a kind (Drone_AttackGun); a drone in the home scene never fights.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
class Collider2D;
}

class Drone_Attack : public engine::Component {
 public:
  static constexpr float kSearchInterval = 0.5f;
  static constexpr std::size_t kSearchBuffer = 15;

  int id = 0;  // the drone whose damage this wingman deals
  engine::Ref<engine::Transform> parentRotate;
  float offsetAngle = 0;
  float defaultAngle = 90;
  float lerpAngle = 8;
  float checkRange = 5;
  engine::LayerMask targetLayer = 0;
  bool isAttack = false;
  engine::Ref<engine::Transform> target;
  float minDistance = 0;
  float timeToCheck = 0;
  engine::Vector3 rotation;
  engine::Vector2 direction;
  float angle = 0;
  engine::Ref<engine::GameObject> shieldObject;
  bool flashRotate = false;

  virtual void StartAttack() { isAttack = true; }
  virtual void StopAttack() { isAttack = false; }
  void CheckActiveShield();
  void FindAndAttackEnemy();
  void RotateToTarget();
  // The hit rule: the drone's damage through the touched hit box.
  void OnBulletCollided(engine::GameObject* touched, engine::Vector3 at);

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 protected:
  float damage = 0;  // fixed when the drone comes in
  void SetPivotAngle(float z);

 private:
  void OnGetDropAbility(int ability);

  std::array<engine::Collider2D*, kSearchBuffer> resuftCols{};
};
