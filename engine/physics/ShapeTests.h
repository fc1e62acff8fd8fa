#pragma once
// The narrow phase: exact tests between shapes made of ShapePrimitives, over Box2D's distance
// (GJK), ray cast and manifold routines; circle against circle is computed directly.
#include <box2d/b2_collision.h>

#include <span>
#include <vector>

#include "engine/physics/Collision2D.h"
#include "engine/physics/ShapePrimitive.h"

namespace engine {

// A shape's primitives where they stand in the world.
struct PlacedShape {
  std::span<const ShapePrimitive> primitives;
  b2Transform xf;
};

// Shapes closer than this touch; the same tolerance as Box2D's own overlap test.
inline constexpr float kTouchDistance = 10 * b2_epsilon;

b2AABB ShapeBounds(const PlacedShape& shape);
bool ShapesOverlap(const PlacedShape& a, const PlacedShape& b);
bool ShapeContainsPoint(const PlacedShape& shape, b2Vec2 point);
// Distance from the point to the shape, 0 when the point is inside it.
float ShapeDistanceToPoint(const PlacedShape& shape, b2Vec2 point);

struct ShapeCastHit {
  float fraction = 0;  // along p1..p2
  b2Vec2 normal;
};
// The first place where the segment p1..p2 enters the shape from outside. A start inside a
// primitive is not an entry into it; callers test that with ShapeContainsPoint.
bool ShapeRayCast(const PlacedShape& shape, b2Vec2 p1, b2Vec2 p2, ShapeCastHit& hit);

// Where two overlapping shapes touch; the normals point from a towards b.
void ShapeContacts(const PlacedShape& a, const PlacedShape& b, std::vector<ContactPoint2D>& out);

}  // namespace engine
