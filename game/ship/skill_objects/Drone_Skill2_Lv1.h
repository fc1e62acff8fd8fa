#pragma once
// The contact part of drone 20002's shield: each physics step, what touches it on its layers
// has its enemy bullets cancelled, and an enemy with health takes a 25th of the drone's skill
// damage, never more than its start health.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/CollisionMatrix.h"

class Drone_Skill2_Lv1 : public engine::Component {
 public:
  static constexpr int kDrone = 20002;
  static constexpr float kDamageShare = 25;

  engine::LayerMask layerMask = 0;
  std::vector<int> revokeEfxIds{91001, 91002, 91003};

  void OnTriggerStay2D(engine::Collider2D& other) override;
};
