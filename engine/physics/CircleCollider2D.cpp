/*
 * Keeps a radius and builds one circle at the framed offset; under scale (2, 3) a radius of 0.5
 * becomes 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapePrimitive.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildPrimitives(const ShapeFrame& frame, std::vector<ShapePrimitive>& out) const {
  AddCirclePrimitive(out, frame.Apply(offset()), radius_ * std::max(frame.scaleX(), frame.scaleY()));
}

}  // namespace engine
