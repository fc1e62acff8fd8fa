#pragma once
// The box a laser part hurts: it starts at the part and runs `length` along the part's up
// direction (down when the part is flipped), turned with the part.
#include <cmath>
#include <numbers>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

struct LaserBox {
  engine::Vector2 centre;
  float angle = 0;  // degrees about z
};

inline LaserBox LaserBoxOf(const engine::Transform& part, float length) {
  const float offset = part.lossyScale().y > 0 ? -90 : 90;
  const float theta = part.eulerAngles().z;
  const float along = (theta - offset) * std::numbers::pi_v<float> / 180;
  const engine::Vector3 at = part.position();
  return {{at.x + length * 0.5f * std::cos(along), at.y + length * 0.5f * std::sin(along)}, theta};
}
