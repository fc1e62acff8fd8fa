#pragma once
// An enemy that flies from waypoint to waypoint.
#include <vector>

#include "engine/core/Math.h"

class IPathFromObjects {
 public:
  virtual ~IPathFromObjects() = default;
  // With two points or more: puts the enemy at the first, aims it at the second and
  // activates it; with fewer it only logs "No waypoints assigned".
  virtual void SetWaypoints(const std::vector<engine::Vector2>& waypoints) = 0;
};
