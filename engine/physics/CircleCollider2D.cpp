#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapePiece.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildPieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const {
  AddCirclePiece(out, frame.Apply(offset()), radius_ * std::max(frame.scaleX(), frame.scaleY()));
}

}  // namespace engine
