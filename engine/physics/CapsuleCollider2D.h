#pragma once
// A rectangle of `size` with round ends along its long direction: a vertical capsule has its
// round ends at top and bottom and is size.x wide. Wider than long, it is a circle.
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D final : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

 private:
  void BuildPrimitives(const ShapeFrame& frame, std::vector<ShapePrimitive>& out) const override;

  Vector2 size_ = {0.5f, 1.f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
