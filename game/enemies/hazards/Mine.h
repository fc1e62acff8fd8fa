#pragma once
// A mine waits until the ship comes within `radius`, then goes for it, ever faster; on
// contact it hurts the ship once and dies. Out of range its speed falls back to the start.
#include "engine/core/Routine.h"
#include "game/enemies/hazards/Homing.h"

class Mine : public Homing {
 public:
  float radius = 3;
  float spdStart = 12;
  float spdMax = 20;
  float spdPlus = 0.05f;  // per frame
  float spd = 0;          // kept across lives
  float dmg = 500;

  void OnCollided();

  void OnEnable() override;

 private:
  engine::Routine CheckTarget();
};
