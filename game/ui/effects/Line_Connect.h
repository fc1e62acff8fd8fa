#pragma once
// Keeps a line between two transforms: point 0 at `pointA`, point 1 at `pointB`, each frame.
#include "engine/core/Component.h"

namespace engine {
class LineRenderer;
}

class Line_Connect : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Transform> pointA;
  engine::Ref<engine::Transform> pointB;

  void Update() override;
};
