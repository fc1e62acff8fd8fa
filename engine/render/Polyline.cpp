/*
 * Turns a list of points into one quad per segment and hands them to the draw list. A first pass
 * sums the distance walked to each point, a second derives that point's two edge positions and
 * colour from it. The last pass joins neighbours, which share their edge points, so the strip
 * stays closed at bends.
 */
#include "engine/render/Polyline.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

Vector2 Normal(Vector2 a, Vector2 b) {
  Vector2 d = (b - a).normalized();
  return {-d.y, d.x};
}

}  // namespace

void AddPolyline(DrawList& list, const std::vector<Vector2>& points, const PolylineStyle& style) {
  const std::size_t n = points.size();
  if (n < 2) return;
  std::vector<float> along(n, 0.f);
  for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector2::Distance(points[i - 1], points[i]);
  // Points that all coincide have no length; dividing by 1 then keeps every t at 0.
  const float total = along[n - 1] > 0 ? along[n - 1] : 1.f;

  // Each point is pushed out along the mean of its neighbouring segments' normals.
  std::vector<Vector2> left(n), right(n);
  std::vector<Color> colors(n);
  for (std::size_t i = 0; i < n; ++i) {
    Vector2 normal = i == 0       ? Normal(points[0], points[1])
                     : i == n - 1 ? Normal(points[n - 2], points[n - 1])
                                  : (Normal(points[i - 1], points[i]) + Normal(points[i], points[i + 1])).normalized();
    float t = along[i] / total;
    // With widths 1 to 3, a point halfway along gets width 2 and moves 1 to each side.
    float half = Mathf::LerpUnclamped(style.startWidth, style.endWidth, t) / 2;
    left[i] = points[i] + normal * half;
    right[i] = points[i] - normal * half;
    colors[i] = Color::Lerp(style.startColor, style.endColor, t);
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    float u0 = along[i] / total, u1 = along[i + 1] / total;
    const Vector2 corners[4] = {right[i], right[i + 1], left[i + 1], left[i]};
    const Vector2 uvs[4] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
    const Color c[4] = {colors[i], colors[i + 1], colors[i + 1], colors[i]};
    list.AddQuad(corners, uvs, c);
  }
}

}  // namespace engine
