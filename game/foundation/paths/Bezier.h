#pragma once
// Curves through given points in space: Catmull-Rom through every point, or one Bernstein
// Bezier curve of all of them. Each list form samples its curve every `jump` of the way;
// a step that is not above 0 or would take more than kMaxSamples samples, or too few
// points for a curve, gives no points.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

class Bezier {
 public:
  static constexpr int kMaxSamples = 1'000'000;

  // The points with one more at each end to steer the curve's ends; a loop (first point
  // equal to the last) borrows its neighbours across the join instead.
  static std::vector<engine::Vector3> PathControlPointGenerator(const std::vector<engine::Vector3>& path);
  // The Catmull-Rom point at t (0..1) of a control list of at least four points.
  static engine::Vector3 Interp(const std::vector<engine::Vector3>& pts, float t);

  static std::vector<engine::Vector3> GetListPositionCurve(const std::vector<engine::Vector3>& _arrPathToDraw,
                                                           float jump);
  static std::vector<engine::Vector3> GetListPointCurve(const std::vector<engine::Transform*>& flags, float jump);
  // `countRoad` curves, each through the flags moved by up to `density` in x and in y.
  static std::vector<std::vector<engine::Vector3>> GetArrayListPointCurve(const std::vector<engine::Transform*>& flags,
                                                                          float jump, int countRoad, float density);
  // The Bernstein Bezier curve of all the flags at s = 0, jump, 2 jump, ... while s < 1.
  static std::vector<engine::Vector3> GetListPointCurve2(const std::vector<engine::Transform*>& flags, float jump);
};
