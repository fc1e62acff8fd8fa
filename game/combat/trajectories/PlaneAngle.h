#pragma once
// Directions of the hopping and bouncing kinds, whose angles count counter-clockwise from
// screen right: the direction at angle a is (cos a, sin a).
#include <cmath>

#include "engine/core/Math.h"

namespace combat {

inline engine::Vector3 DirectionAt(float degrees) {
  const float radians = degrees * engine::kDeg2Rad;
  return {std::cos(radians), std::sin(radians), 0};
}

}  // namespace combat
