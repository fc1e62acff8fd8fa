#pragma once
// Follows `target` with a lag: each frame it covers `speed` x frame time of the way left.
// Shown, it starts from (0, -15), below the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Drone_Movement : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  float speed = 3;
  engine::Vector3 pos;

  void OnEnable() override;
  void Update() override;
};
