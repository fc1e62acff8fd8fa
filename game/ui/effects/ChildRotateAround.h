#pragma once
// While `rotate` is set, turns `child` around the world position of `root`, clockwise on the
// screen, at `speed` degrees per second of game time.
#include "engine/core/Component.h"

class ChildRotateAround : public engine::Component {
 public:
  engine::Ref<engine::Transform> root;
  engine::Ref<engine::Transform> child;
  float speed = 90;
  bool rotate = false;

  void Update() override;
};
