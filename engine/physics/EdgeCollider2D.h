#pragma once
// An open line through its points (in local space, around the offset), hit from either side.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);

 private:
  void BuildPrimitives(const ShapeFrame& frame, std::vector<ShapePrimitive>& out) const override;

  std::vector<Vector2> points_ = {{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
