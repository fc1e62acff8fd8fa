#pragma once
// The box around a shape of one circle or one polygon, turned by its pose's rotation but not
// moved, so that placing the same shape elsewhere costs two additions and reads no primitive.
// At() gives, to the last bit, what ShapeBounds gives for the shape at that position: rounding
// after adding the position keeps the order of the corners' coordinates.
#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/UniformGrid.h"

namespace engine {

struct ShapePrimitive;

struct TurnedBounds {
  enum class Kind : std::uint8_t { None, Circle, Polygon };
  Kind kind = Kind::None;
  Vector2 low, high;  // a circle keeps its turned centre in `low` and its radius in `high.x`

  // Empty for Kind::None.
  GridBox At(Vector2 p) const {
    if (kind == Kind::Polygon) return {low.x + p.x, low.y + p.y, high.x + p.x, high.y + p.y};
    if (kind == Kind::None) return {};
    Vector2 center{low.x + p.x, low.y + p.y};
    float r = high.x;
    return {center.x - r, center.y - r, center.x + r, center.y + r};
  }
};

// None unless the shape is a single circle or polygon.
TurnedBounds TurnedBoundsOf(std::span<const ShapePrimitive> primitives, const Pose2D& pose);

}  // namespace engine
