/*
 * Turns a size and a direction into a world-scaled segment with a radius; both setters drop the
 * shape built before.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapePrimitive.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 size) {
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider2D::BuildPrimitives(const ShapeFrame& frame, std::vector<ShapePrimitive>& out) const {
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  Vector2 along = frame.Apply(vertical ? Vector2::up() : Vector2::right());
  float length = std::fabs(vertical ? size_.y : size_.x) * along.magnitude();
  float width = std::fabs(vertical ? size_.x : size_.y) * (vertical ? frame.scaleX() : frame.scaleY());
  float radius = width * 0.5f;
  // The round ends take a radius off each end: an unscaled 0.5 x 1 vertical capsule gives 0.5 -
  // 0.25 = 0.25. A negative result becomes 0, which leaves a circle.
  float half = std::max(0.f, length * 0.5f - radius);
  Vector2 center = frame.Apply(offset());
  Vector2 axis = along.normalized() * half;
  AddCapsulePrimitives(out, center - axis, center + axis, radius);
}

}  // namespace engine
