#pragma once
// A circle around the offset; under a non-uniform scale the larger axis sets the radius.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  void BuildPrimitives(const ShapeFrame& frame, std::vector<ShapePrimitive>& out) const override;

  float radius_ = 0.5f;
};

}  // namespace engine
