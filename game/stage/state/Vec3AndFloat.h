#pragma once
// A position with a duration: the payload of OnPlayerSupperUp (the ship's position and the
// super power-up's length) and of the other pick-up events of the ship.
#include "engine/core/Math.h"

class Vec3AndFloat {
 public:
  engine::Vector3 pos;
  float time = 0;

  Vec3AndFloat(engine::Vector3 _pos, float _time) : pos(_pos), time(_time) {}
};
