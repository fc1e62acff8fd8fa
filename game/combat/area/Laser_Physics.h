#pragma once
// A lethal laser area: every physics step it deals each touched hit box of layerMask the full
// start health of the hit box's owner (owners without health are not hit).
#include "engine/core/Component.h"
#include "engine/physics/CollisionMatrix.h"

class Laser_Physics : public engine::Component {
 public:
  engine::LayerMask layerMask = 0;

  void OnTriggerStay2D(engine::Collider2D& other) override;
};
