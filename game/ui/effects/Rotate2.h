#pragma once
// Rocks its object's z angle back and forth between angleMin and angleMax. The step is per
// frame (speedRotate × 0.02 degrees at time scale 1), scaled by the time scale; it holds
// while the object is above world y 12, off the top of the screen.
#include <cstdint>

#include "engine/core/Component.h"

class Rotate2 : public engine::Component {
 public:
  float speedRotate = 10;
  float angleMax = 60;
  float angleMin = 0;
  float angle = 0;
  std::int32_t r = 1;  // the direction, 1 or -1

  void OnEnable() override;
  void Update() override;
};
