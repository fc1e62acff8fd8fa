#pragma once
// A streak drawn by its own line renderer in local space behind its parent: a point is added
// whenever the parent's local position has moved more than `distIncrement` from the last
// point; with `limitTrailLength` only the newest `maxPositions` points are kept.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class LineRenderer;
}

class TrailRenderer_Local : public engine::Component {
 public:
  engine::Ref<engine::Transform> objToFollow;  // the parent, taken when it starts
  engine::Ref<engine::LineRenderer> myLine;    // its own, taken when it starts
  float distIncrement = 0.1f;
  engine::Vector3 lastPosition;
  bool limitTrailLength = false;
  std::int32_t maxPositions = 10;

  void Start() override;
  void Update() override;

 private:
  void ResetTrail();
  void AddPoint(engine::Vector3 point);
};
