/*
 * Builds Box2D shapes from mapped points and sizes and appends them to the caller's list. Input
 * that is too small, too thin or not finite is dropped before Box2D sees it, so a call may add
 * nothing. Skewed boxes go through the convex path, and capsules are put together from the circle,
 * segment and box forms.
 */
#include "engine/physics/ShapePrimitive.h"

#include <array>
#include <cmath>

namespace engine {
namespace {
// Box2D welds corners closer than half its linear slop and replaces a polygon that collapses
// with a 2 x 2 box, so anything near that size is left out before it gets there.
constexpr float kMinSide = 0.01f;
// Corners can lie far apart and still be nearly in line, which the side limit alone does not
// catch.
constexpr float kMinArea = 1e-5f;

float TwiceArea(std::span<const b2Vec2> points) {
  float sum = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const b2Vec2& a = points[i];
    const b2Vec2& b = points[(i + 1) % points.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return std::fabs(sum);
}
}  // namespace

void AddCirclePrimitive(std::vector<ShapePrimitive>& out, Vector2 center, float radius) {
  // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
  if (!(radius >= 0) || !std::isfinite(radius)) return;
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = radius;
  out.emplace_back(circle);
}

void AddBoxPrimitive(std::vector<ShapePrimitive>& out, const ShapeFrame& frame, Vector2 center, Vector2 size) {
  Vector2 half = size * 0.5f;
  if (frame.axisAligned()) {
    // A mirroring frame has a negative m00 or m11, while SetAsBox needs positive half sizes.
    float hx = std::fabs(frame.m00) * half.x, hy = std::fabs(frame.m11) * half.y;
    if (!(hx * 2 >= kMinSide && hy * 2 >= kMinSide)) return;
    b2PolygonShape box;
    box.SetAsBox(hx, hy, ToB2(frame.Apply(center)), 0);
    box.m_radius = 0;
    out.emplace_back(std::make_unique<b2PolygonShape>(box));
    return;
  }
  std::array<Vector2, 4> corners = {
      frame.Apply(center + Vector2{-half.x, -half.y}), frame.Apply(center + Vector2{half.x, -half.y}),
      frame.Apply(center + Vector2{half.x, half.y}), frame.Apply(center + Vector2{-half.x, half.y})};
  AddConvexPrimitive(out, corners);
}

void AddConvexPrimitive(std::vector<ShapePrimitive>& out, std::span<const Vector2> corners) {
  std::array<b2Vec2, b2_maxPolygonVertices> kept;
  std::size_t count = 0;
  for (Vector2 c : corners) {
    // One bad corner, or one more after the array is full, drops the whole outline rather than a
    // part of it.
    if (count == kept.size() || !std::isfinite(c.x) || !std::isfinite(c.y)) return;
    bool duplicate = false;
    for (std::size_t i = 0; i < count; ++i)
      if (b2DistanceSquared(kept[i], ToB2(c)) < kMinSide * kMinSide) duplicate = true;
    if (!duplicate) kept[count++] = ToB2(c);
  }
  // Both sides are doubled areas: a triangle 1 long and 0.00001 high gives 0.00001, below 0.00002,
  // and is dropped.
  if (count < 3 || TwiceArea({kept.data(), count}) < 2 * kMinArea) return;
  b2PolygonShape polygon;
  polygon.Set(kept.data(), static_cast<int32>(count));
  polygon.m_radius = 0;
  out.emplace_back(std::make_unique<b2PolygonShape>(polygon));
}

void AddSegmentPrimitive(std::vector<ShapePrimitive>& out, Vector2 a, Vector2 b) {
  if (!((a - b).sqrMagnitude() >= kMinSide * kMinSide)) return;
  b2EdgeShape edge;
  edge.SetTwoSided(ToB2(a), ToB2(b));
  edge.m_radius = 0;
  out.emplace_back(std::make_unique<b2EdgeShape>(edge));
}

void AddCapsulePrimitives(std::vector<ShapePrimitive>& out, Vector2 a, Vector2 b, float radius) {
  AddCirclePrimitive(out, a, radius);
  Vector2 d = b - a;
  float length = d.magnitude();
  if (length < kMinSide) return;  // the ends coincide: a circle
  AddCirclePrimitive(out, b, radius);
  // Too thin for a box: a radius of 0.004 makes it 0.008 wide, so a segment joins the ends.
  if (radius * 2 < kMinSide) {
    AddSegmentPrimitive(out, a, b);
    return;
  }
  b2PolygonShape middle;
  // The box lies along its own x axis around the midpoint and is turned to the direction from a to
  // b.
  middle.SetAsBox(length * 0.5f, radius, ToB2((a + b) * 0.5f), std::atan2(d.y, d.x));
  middle.m_radius = 0;
  out.emplace_back(std::make_unique<b2PolygonShape>(middle));
}

}  // namespace engine
