#pragma once
// What a bullet may hit.
#include "engine/physics/CollisionMatrix.h"

class IGetTargetLayer {
 public:
  virtual ~IGetTargetLayer() = default;
  virtual engine::LayerMask GetTargetLayer() const = 0;
};
