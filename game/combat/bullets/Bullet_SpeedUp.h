#pragma once
// Accelerates up to a top speed.
#include "game/combat/bullets/Bullet_Linearly.h"

class Bullet_SpeedUp : public Bullet_Linearly {
 public:
  float maxSpeed = 30;
  float delta = 2;  // units per second squared

  void Update() override;
};

// Its frame fields and, at its end, its speed ramp.
template <>
inline constexpr engine::FrameFields engine::kFrameFieldsOf<Bullet_SpeedUp>{
    engine::kFrameFieldsOf<Bullet_Linearly>.offset,
    sizeof(Bullet_SpeedUp) - engine::kFrameFieldsOf<Bullet_Linearly>.offset};
