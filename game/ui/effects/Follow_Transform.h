#pragma once
// Follows `target` in local space, with its height scaled by `ratio` (a parallax layer).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Follow_Transform : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  float ratio = 0.5f;
  engine::Vector3 position;  // the last position written

  void Update() override;
};
