#include "engine/physics/TurnedBounds.h"

#include <algorithm>

#include "engine/physics/ShapePrimitive.h"

namespace engine {
namespace {

// The turned point as Box2D's b2Mul computes it, before the position is added.
Vector2 Turned(const Pose2D& pose, b2Vec2 v) { return {pose.c * v.x - pose.s * v.y, pose.s * v.x + pose.c * v.y}; }

}  // namespace

TurnedBounds TurnedBoundsOf(std::span<const ShapePrimitive> primitives, const Pose2D& pose) {
  if (primitives.size() != 1) return {};
  const ShapePrimitive& primitive = primitives.front();
  if (const b2CircleShape* circle = primitive.circle()) {
    const Vector2 center = Turned(pose, circle->m_p);
    return {center, center, circle->m_radius};
  }
  if (primitive.type() != b2Shape::e_polygon) return {};
  const auto& polygon = primitive.as<b2PolygonShape>();
  if (polygon.m_radius != 0) return {};  // Box2D would widen the box by it
  Vector2 low = Turned(pose, polygon.m_vertices[0]), high = low;
  for (int i = 1; i < polygon.m_count; ++i) {
    Vector2 v = Turned(pose, polygon.m_vertices[i]);
    low = {std::min(low.x, v.x), std::min(low.y, v.y)};
    high = {std::max(high.x, v.x), std::max(high.y, v.y)};
  }
  return {low, high, 0};
}

}  // namespace engine
