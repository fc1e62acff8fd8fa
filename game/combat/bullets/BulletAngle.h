#pragma once
// Angles of flight. A bullet flies along its local up, so its z angle 0 flies up (+y), 90 to
// the left and 180 down. Aiming works from +x (atan2 of a direction); subtract 90 to turn an
// aim into a bullet angle.
#include <cmath>

#include "engine/core/Math.h"

namespace BulletAngle {

// The unit direction of flight (z 0) of a bullet at z angle `degrees`.
inline engine::Vector3 Direction(float degrees) {
  const float radians = (degrees + 90.f) * engine::kDeg2Rad;
  return {std::cos(radians), std::sin(radians), 0};
}

// The bullet angle that flies along `direction` (in (-270, 90]); 0 for no direction.
inline float Of(engine::Vector2 direction) {
  if (direction.x == 0 && direction.y == 0) return 0;
  return std::atan2(direction.y, direction.x) * engine::kRad2Deg - 90.f;
}

}  // namespace BulletAngle
