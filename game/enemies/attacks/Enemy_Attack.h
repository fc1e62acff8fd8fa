#pragma once
// Two components of the same name that enemy templates carry: one turns a gun mount toward
// the ship every frame (the target is taken once, at enable), the other is an empty marker.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Astrapod::Enemy {

class Enemy_Attack : public engine::Component {
 public:
  engine::Ref<engine::Transform> parentRotate;
  bool rotateToTarget = false;
  float offsetAngle = 90;
  float lerpAngleSpeed = 8;
  engine::Vector3 direction;
  engine::Vector3 rotation;  // starts at zero, never read back from the mount
  float angle = 0;
  engine::Ref<engine::Transform> target;

  void OnEnable() override;
  void Update() override;
};

}  // namespace Astrapod::Enemy

namespace Astrapod::EnemySystem {

class Enemy_Attack : public engine::Component {};

}  // namespace Astrapod::EnemySystem
