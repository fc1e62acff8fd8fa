#pragma once
// How a collider is placed: Pose2D is the rigid part of its object's world transform (the
// position and the rotation about z), ShapeFrame the rest (scale, mirroring and the skew of
// tilted parents), which is baked into the collider's shape primitives.
#include "engine/core/Math.h"

namespace engine {

struct Pose2D {
  float x = 0, y = 0;
  float c = 1, s = 0;  // cosine and sine of the rotation
};

struct ShapeFrame {
  float m00 = 1, m01 = 0, m10 = 0, m11 = 1;  // columns: where the local x and y axes go

  Vector2 Apply(Vector2 v) const { return {m00 * v.x + m01 * v.y, m10 * v.x + m11 * v.y}; }
  float scaleX() const { return std::sqrt(m00 * m00 + m10 * m10); }
  float scaleY() const { return std::sqrt(m01 * m01 + m11 * m11); }
  bool axisAligned() const { return std::fabs(m01) < 1e-6f && std::fabs(m10) < 1e-6f; }
  bool NearlyEquals(const ShapeFrame& o) const {
    auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-5f * (1.f + std::fabs(a)); };
    return near(m00, o.m00) && near(m01, o.m01) && near(m10, o.m10) && near(m11, o.m11);
  }
};

}  // namespace engine
