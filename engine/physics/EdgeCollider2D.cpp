/*
 * Keeps an edge's points and turns each neighbouring pair into one segment, so n points give n - 1
 * segments and fewer than two give none.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapePrimitive.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::BuildPrimitives(const ShapeFrame& frame, std::vector<ShapePrimitive>& out) const {
  for (std::size_t i = 1; i < points_.size(); ++i)
    AddSegmentPrimitive(out, frame.Apply(offset() + points_[i - 1]), frame.Apply(offset() + points_[i]));
}

}  // namespace engine
