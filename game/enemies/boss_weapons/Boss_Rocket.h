#pragma once
// A boss's endless rocket strike, a chain of one step at a time: the launch animation (its
// event calls ShootOut) sends the rocket up out of the screen; a marker shows at a random spot
// of the field; after `duration` the rocket falls onto it and blows up, hurting the ship
// within `ranger`; `loopTime` later the next launch. A ship missing as the marker would show
// (being replaced) only skips that strike; switching the boss off cancels what is pending.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::anim {
class Animator;
}

class Boss_Rocket : public engine::Component {
 public:
  static constexpr int kMarkerId = 90007, kRocketId = 90008, kBlastId = 91007;
  static constexpr float kClimb = 24;

  engine::Ref<engine::anim::Animator> animator;
  engine::Ref<engine::Transform> target;  // the marker
  engine::Ref<engine::Transform> bullet;  // the rocket, with its ObjectMove
  float startTime = 0;
  float delay = 0.1f;
  float duration = 3;
  float loopTime = 3;
  float ranger = 2;
  float damage = 600;

  ~Boss_Rocket() override;
  void AttackRocket();
  void ShootOut();
  void Check();
  void Attack();
  void CheckHit();

  void Start() override;
  void OnDisable() override;
};
