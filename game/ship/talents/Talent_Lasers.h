#pragma once
// A laser of talent 4's pair (its object 94005 carries two): between the two events of its
// template's animation it hurts, every frame, what lies in a long box from `plasmaPoint`
// along its up direction, but only when the box holds at least two colliders. The second
// event returns the pooled parent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"

namespace Astrapod {

class Talent_Lasers : public engine::Component {
 public:
  static constexpr int kPoolId = 94005;

  bool laserActive = false;
  Damager damager{0};
  engine::Vector2 point;
  engine::Vector2 size{1, 20};
  engine::Ref<engine::Transform> plasmaPoint;
  engine::LayerMask targetLayer = 0;

  void OnEnable() override;
  void Update() override;

  // Animation events.
  void ActiveLaser() { laserActive = true; }
  void Off();
};

}  // namespace Astrapod
