#pragma once
// The box around a shape of one circle or one polygon, turned by its pose's rotation but not
// moved, so that placing the same shape elsewhere costs a few additions and reads no primitive.
// At() gives, to the last bit, what ShapeBounds gives for the shape at that position: rounding
// after adding the position keeps the order of the corners' coordinates.
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/UniformGrid.h"

namespace engine {

struct ShapePrimitive;

struct TurnedBounds {
  // The turned box's corners before moving; a circle's both its turned centre, and its radius
  // added after moving, as Box2D bounds a circle (0 for a polygon: adding it changes no bit).
  Vector2 low, high;
  float radius = -1;  // below 0 for a shape not kept

  bool kept() const { return radius >= 0; }
  // Empty for a shape not kept. Four additions and four widenings, the same for either kind.
  GridBox At(Vector2 p) const {
    if (!kept()) return {};
    return {low.x + p.x - radius, low.y + p.y - radius, high.x + p.x + radius, high.y + p.y + radius};
  }
};

// Not kept unless the shape is a single circle or polygon.
TurnedBounds TurnedBoundsOf(std::span<const ShapePrimitive> primitives, const Pose2D& pose);

}  // namespace engine
