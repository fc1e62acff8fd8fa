#pragma once
// An axis-aligned box in world space, given by its centre and half-sizes.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  Vector3 size() const { return extents * 2.f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
};

}  // namespace engine
