#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapePiece.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::BuildPieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const {
  AddBoxPiece(out, frame, offset(), size_);
}

}  // namespace engine
