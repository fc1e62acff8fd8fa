#pragma once
// A rectangle of `size` around the offset, turned with the object.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

 private:
  void BuildPrimitives(const ShapeFrame& frame, std::vector<ShapePrimitive>& out) const override;

  Vector2 size_ = Vector2::one();
};

}  // namespace engine
