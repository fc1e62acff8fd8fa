#pragma once
// Points on quadratic and cubic Bezier curves in the plane; t is clamped to 0..1.
#include "engine/core/Math.h"

namespace Qel::Paths {

class Bezier {
 public:
  static engine::Vector2 EvaluateQuadratic(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, float t) {
    return engine::Vector2::Lerp(engine::Vector2::Lerp(a, b, t), engine::Vector2::Lerp(b, c, t), t);
  }
  static engine::Vector2 EvaluateCubic(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d,
                                       float t) {
    return engine::Vector2::Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
  }
};

}  // namespace Qel::Paths
