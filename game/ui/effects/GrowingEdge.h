#pragma once
// Moves its object's first child from the centre out to `radius` over `lifetime` seconds of
// game time from each activation, then hides the object: the edge of a burst that spreads and
// ends. Whoever works on the burst's reach reads it as the distance to that child, e.g. the
// ship change effect, whose bullet clearing lasts as long as the burst shows.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class GrowingEdge : public engine::Component {
 public:
  float radius = 2;
  float lifetime = 0.4f;

  void OnEnable() override;

 private:
  engine::Routine Spread();
};
