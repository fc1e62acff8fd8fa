#pragma once
// The convex primitives a collider's shape is made of, as Box2D shapes: circles, convex polygons
// of at most eight corners and two-sided segments. Primitives live in the collider's own frame with
// its ShapeFrame already applied; a Pose2D places them in the world. Polygons and segments get
// no skin radius, so overlaps and casts are exact to the drawn outline.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Pose2D.h"

namespace engine {

// A circle, the shape of nearly every bullet, is kept inline, so a circle collider's list holds
// all of it; polygons and segments, several times its size, are kept on the heap.
class ShapePrimitive {
 public:
  explicit ShapePrimitive(const b2CircleShape& circle) : circle_(circle) {}
  explicit ShapePrimitive(std::unique_ptr<b2Shape> shape) : other_(std::move(shape)) {}

  const b2Shape& base() const {
    if (other_) return *other_;
    return circle_;
  }
  b2Shape::Type type() const { return base().m_type; }
  template <class T>
  const T& as() const {
    return static_cast<const T&>(base());
  }
  const b2CircleShape* circle() const { return type() == b2Shape::e_circle ? &as<b2CircleShape>() : nullptr; }

 private:
  b2CircleShape circle_;
  std::unique_ptr<b2Shape> other_;
};

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline b2Transform ToB2(const Pose2D& p) {
  b2Transform xf;
  xf.p.Set(p.x, p.y);
  xf.q.c = p.c;
  xf.q.s = p.s;
  return xf;
}

// A circle of radius 0 is kept (it is a point); the other kinds add nothing when the primitive would
// be too thin to test reliably (a side of about a hundredth of a unit or less), so degenerate
// sizes never turn into arbitrary shapes.
void AddCirclePrimitive(std::vector<ShapePrimitive>& out, Vector2 center, float radius);
// A box of `size` centred on `center` in local units, mapped through `frame`.
void AddBoxPrimitive(std::vector<ShapePrimitive>& out, const ShapeFrame& frame, Vector2 center, Vector2 size);
// A convex outline, already in frame space, at most eight corners.
void AddConvexPrimitive(std::vector<ShapePrimitive>& out, std::span<const Vector2> corners);
void AddSegmentPrimitive(std::vector<ShapePrimitive>& out, Vector2 a, Vector2 b);
// A segment from a to b swollen by `radius`: two end circles and the box between them.
void AddCapsulePrimitives(std::vector<ShapePrimitive>& out, Vector2 a, Vector2 b, float radius);

}  // namespace engine
