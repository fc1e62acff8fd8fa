#pragma once
// Releases a pooled meteorite (one of 92000..92009) after 1 s and then every `time` seconds,
// drawn once from minmaxTime, from a band above the screen, flying along the generator's own
// z angle (0: to the right, -90: straight down), scaled by the generator's x scale.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class MeteoriteGenerator : public engine::Component {
 public:
  static constexpr int kFirstId = 92000, kKinds = 10;

  engine::Vector2 minmaxSpdMove, minmaxSpdRotate, minmaxZ, minmaxColor, minmaxTime;
  float minX = -5, maxX = 5;
  float minY = 12, maxY = 12;
  float time = 0;

  void SpawnMeteorite();

  void Start() override;
};
