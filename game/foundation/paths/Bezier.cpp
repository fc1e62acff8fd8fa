/*
 * Samples curves in two ways. GetListPositionCurve extends the points at both ends and evaluates
 * Interp at even parameter steps; the transform forms GetListPointCurve and GetArrayListPointCurve
 * feed it positions, the latter after random shifts. GetListPointCurve2 instead weighs all points
 * together. Each transform pointer is dereferenced, so none may be null.
 */
#include "game/foundation/paths/Bezier.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

using engine::Vector3;

namespace {

std::vector<Vector3> Positions(const std::vector<engine::Transform*>& flags) {
  std::vector<Vector3> out;
  out.reserve(flags.size());
  for (const engine::Transform* flag : flags) out.push_back(flag->position());
  return out;
}

// A running product in double, whole after each step. For n = 4 and k = 2 it goes 1 * 3 / 1 = 3,
// then 3 * 4 / 2 = 6.
double Binomial(int n, int k) {
  double result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

}  // namespace

std::vector<Vector3> Bezier::PathControlPointGenerator(const std::vector<Vector3>& path) {
  if (path.size() < 2) return path;
  std::vector<Vector3> out;
  out.reserve(path.size() + 2);
  const std::size_t n = path.size();
  const bool loop = path.front() == path.back();
  // In a loop the last point repeats the first, so the neighbour before the join is at n - 2 and
  // the one after it at 1.
  out.push_back(loop ? path[n - 2] : path[0] + (path[0] - path[1]));
  out.insert(out.end(), path.begin(), path.end());
  out.push_back(loop ? path[1] : path[n - 1] + (path[n - 1] - path[n - 2]));
  return out;
}

Vector3 Bezier::Interp(const std::vector<Vector3>& pts, float t) {
  const int sections = static_cast<int>(pts.size()) - 3;
  // At t = 1 the floor is one past the last section; the clamp brings it back and u becomes 1, the
  // section's end. With 6 control points and t = 0.5 there are 3 sections, k is 1 and u is 0.5.
  const int k = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(sections))), 0, sections - 1);
  const float u = t * static_cast<float>(sections) - static_cast<float>(k);
  const Vector3 a = pts[k], b = pts[k + 1], c = pts[k + 2], d = pts[k + 3];
  return ((-a + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (-a + c) * u + b * 2) * 0.5f;
}

std::vector<Vector3> Bezier::GetListPositionCurve(const std::vector<Vector3>& _arrPathToDraw, float jump) {
  std::vector<Vector3> out;
  if (_arrPathToDraw.size() < 2 || !(jump > 0)) return out;
  // Four points with a jump of 0.5 give floor(2 * 4) = 8 steps, so 9 samples. The limit is checked
  // before the cast, so the count fits an int.
  const double steps = std::floor(1.0 / jump * static_cast<double>(_arrPathToDraw.size()));
  if (!(steps >= 1) || steps > kMaxSamples) return out;
  const int m = static_cast<int>(steps);
  const std::vector<Vector3> control = PathControlPointGenerator(_arrPathToDraw);
  out.reserve(static_cast<std::size_t>(m) + 1);
  for (int i = 0; i <= m; ++i) out.push_back(Interp(control, static_cast<float>(i) / static_cast<float>(m)));
  return out;
}

std::vector<Vector3> Bezier::GetListPointCurve(const std::vector<engine::Transform*>& flags, float jump) {
  return GetListPositionCurve(Positions(flags), jump);
}

std::vector<std::vector<Vector3>> Bezier::GetArrayListPointCurve(const std::vector<engine::Transform*>& flags,
                                                                 float jump, int countRoad, float density) {
  std::vector<std::vector<Vector3>> roads;
  engine::Random& random = engine::Random::Global();
  for (int road = 0; road < countRoad; ++road) {
    std::vector<Vector3> moved = Positions(flags);
    for (Vector3& p : moved) {
      p.x += random.Range(-density, density);
      p.y += random.Range(-density, density);
    }
    roads.push_back(GetListPositionCurve(moved, jump));
  }
  return roads;
}

std::vector<Vector3> Bezier::GetListPointCurve2(const std::vector<engine::Transform*>& flags, float jump) {
  std::vector<Vector3> out;
  if (flags.empty() || !(jump > 0) || 1.0 / jump > kMaxSamples) return out;
  const std::vector<Vector3> p = Positions(flags);
  const int degree = static_cast<int>(p.size()) - 1;
  // s counted from its step number, so that a small step cannot stall on float rounding.
  for (int step = 0;; ++step) {
    const double s = static_cast<double>(step) * jump;
    if (s >= 1) break;
    Vector3 point;
    for (int k = 0; k <= degree; ++k) {
      // pow(0, 0) is 1, so at s = 0 only the first weight is not zero and the curve starts at the
      // first flag.
      const double weight = Binomial(degree, k) * std::pow(1.0 - s, degree - k) * std::pow(s, k);
      point += p[static_cast<std::size_t>(k)] * static_cast<float>(weight);
    }
    out.push_back(point);
  }
  return out;
}
