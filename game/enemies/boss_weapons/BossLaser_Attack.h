#pragma once
// A boss weapon its animation drives: clip events fire one volley of plasma bullets from the
// barrels (AttackPlasmaOneShot) and switch a fixed hit box along the laser on and off
// (CheckLaserStart, CheckLaserEnded); while on, one collider in it takes the damage every
// physics step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"

namespace engine {
class Collider2D;
}

class BossLaser_Attack : public engine::Component {
 public:
  engine::Ref<engine::Transform> parentBarrels;
  int idBlt = 0;
  float bltSpeed = 0;
  float bulletLifetime = 5;
  engine::LayerMask targetLayer = 0;
  bool fixedAngle = false;
  float angleFixed = -90;
  float damage = 0;
  engine::Ref<engine::GameObject> bulletObject;
  engine::Vector3 position;
  Damager damager{0};
  engine::Vector2 point;
  engine::Vector2 size{1, 20};
  engine::Ref<engine::Collider2D> resuftColliders;
  engine::Ref<engine::Transform> plasmaPoint;
  bool laserActived = false;

  ~BossLaser_Attack() override;
  void AttackPlasmaOneShot();
  void CheckLaserStart() { laserActived = true; }
  void CheckLaserEnded() { laserActived = false; }
  void OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos);
  void OnBulletNormalDestroyed(engine::GameObject*, engine::Vector3) {}

  void Start() override;
  void FixedUpdate() override;
};
