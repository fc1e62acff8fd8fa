#pragma once
// A wingman's fly-in: from where the stage put it, straight into its slot, fast at first and
// slowing to a speed of 6; there it starts attacking and posts OnDroneAppear.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Drone_LerpStart : public engine::Component {
 public:
  static constexpr float kStartSpeed = 48, kStartStep = 0.1f, kSlowest = 6;

  void Start() override;

 private:
  engine::Routine FlyIn();
};
