#pragma once
// A closed outline through its points (in local space, around the offset). Concave outlines
// are cut into triangles; the outline must not cross itself.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);

 private:
  void BuildPrimitives(const ShapeFrame& frame, std::vector<ShapePrimitive>& out) const override;

  std::vector<Vector2> points_;
};

}  // namespace engine
