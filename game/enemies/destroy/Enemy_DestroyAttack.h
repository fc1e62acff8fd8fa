#pragma once
// A suicide enemy: once it comes within 1.8 of the ship it plays its "Die" animation, whose
// event calls Attack: a ring of 6 to 9 fragment bullets, then its kill end. Leaving the
// border ends it without a kill.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"

namespace engine::anim {
class Animator;
}
class Enemy_Destroy;

class Enemy_DestroyAttack : public engine::Component {
 public:
  static constexpr float kTriggerDistance = 1.8f;

  engine::Ref<engine::anim::Animator> anim;  // template: with a "Die" trigger
  Damager bltDamager{0};
  int idFragment = 0;      // template
  int numberFragment = 6;  // the least count; each burst draws up to 3 more
  float bltDamage = 0;     // template: nominal damage of a fragment
  float bltChildSpeed = 6;
  float bltChildLifetime = 2;
  engine::LayerMask targetLayer = 0;
  engine::Ref<Enemy_Destroy> destroyScript;
  bool isAttack = false;
  std::array<float, 4> border{-10, 10, -20, 20};  // left, right, bottom, top

  ~Enemy_DestroyAttack() override;

  // From the death animation: bursts into fragments and ends as a kill.
  void Attack();

  void Start() override;
  void OnEnable() override;

 protected:
  virtual void OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 position);

 private:
  engine::Routine CheckTarget();
};
