/*
 * Keeps a rectangle's size and, when asked for primitives, passes it with the offset to the box
 * builder.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapePrimitive.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::BuildPrimitives(const ShapeFrame& frame, std::vector<ShapePrimitive>& out) const {
  AddBoxPrimitive(out, frame, offset(), size_);
}

}  // namespace engine
