/*
 * Turns an outline of points into convex primitives. SetPoints stores the points and reports the
 * change; BuildPrimitives maps them through the frame, makes the winding counter-clockwise and
 * adds either one polygon or the triangles of an ear clipping. The helpers assume that winding, so
 * the reversal has to come before the convexity test.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <array>

#include "engine/physics/ShapePrimitive.h"

namespace engine {
namespace {

// Twice the signed area of the triangle o, a, b, positive when b lies left of the line from o to
// a: (0, 0), (1, 0), (0, 1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedTwiceArea(const std::vector<Vector2>& p) {
  float sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i) sum += Cross({}, p[i], p[(i + 1) % p.size()]);
  return sum;
}

// Counter-clockwise outline: convex when no corner turns right.
bool IsConvex(const std::vector<Vector2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i)
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
  return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise outline.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> p) {
  std::vector<std::array<Vector2, 3>> triangles;
  while (p.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < p.size() && !clipped; ++i) {
      std::size_t prev = (i + p.size() - 1) % p.size(), next = (i + 1) % p.size();
      float turn = Cross(p[prev], p[i], p[next]);
      if (turn < 0) continue;  // a reflex corner is no ear
      bool empty = true;
      for (std::size_t j = 0; j < p.size() && empty; ++j)
        if (j != prev && j != i && j != next && InTriangle(p[j], p[prev], p[i], p[next])) empty = false;
      if (!empty) continue;
      // A straight corner has turn 0: its point is dropped without emitting a triangle of no area.
      if (turn > 0) triangles.push_back({p[prev], p[i], p[next]});
      // Erasing shifts the indices, so the scan starts over; a pass removes one point or returns,
      // which ends the loop.
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) return triangles;  // the outline crosses itself: keep what was cut
  }
  if (p.size() == 3) triangles.push_back({p[0], p[1], p[2]});
  return triangles;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::BuildPrimitives(const ShapeFrame& frame, std::vector<ShapePrimitive>& out) const {
  if (points_.size() < 3) return;
  std::vector<Vector2> outline;
  outline.reserve(points_.size());
  for (Vector2 p : points_) outline.push_back(frame.Apply(offset() + p));
  // A mirroring frame, such as m00 = -1, turns a counter-clockwise outline clockwise.
  if (SignedTwiceArea(outline) < 0) std::reverse(outline.begin(), outline.end());
  if (outline.size() <= b2_maxPolygonVertices && IsConvex(outline)) {
    AddConvexPrimitive(out, outline);
    return;
  }
  for (const auto& triangle : Triangulate(std::move(outline))) AddConvexPrimitive(out, triangle);
}

}  // namespace engine
