#pragma once
// Shows the direction to `target` as a line from this object and logs the target's zone among
// twelve 30-degree zones around it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class TestAngle2 : public engine::Component {
 public:
  static constexpr int kZones = 12;
  engine::Ref<engine::Transform> target;

  void Awake() override;
  void Update() override;
  engine::LineRenderer* line() const { return line_.get(); }

  // The zone i (0 to deviceCount - 1) with 30 x i <= angle < 30 x (i + 1), where the angle is
  // that of the direction to the target from the positive x axis, counted from 180 on to 360
  // when the target lies below the centre (0 for a vector shorter than 1e-15); -1 in no zone.
  static int GetZoneAttackIndex(engine::Vector3 pointCenter, engine::Vector3 pointTarget, int deviceCount);

 private:
  engine::Ref<engine::LineRenderer> line_;
};
