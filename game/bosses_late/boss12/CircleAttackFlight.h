#pragma once
// Boss 12's circle attack: placed turned toward the ship, it flies along its own right axis
// for its lifetime and then goes back to the pool; its hits are its template's.
#include "engine/core/Component.h"

class CircleAttackFlight : public engine::Component {
 public:
  float speed = 7;
  float lifetime = 3;

  void OnEnable() override { flown_ = 0; }
  void Update() override;

 private:
  float flown_ = 0;
};
