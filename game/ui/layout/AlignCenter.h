#pragma once
// Centres the children of its object in a row about its origin, `distance` apart.
#include "engine/core/Component.h"

class AlignCenter : public engine::Component {
 public:
  float distance = 0;

  // Takes every child when `_includeInactive`, else those whose own flag is set.
  void SetAlign(bool _includeInactive);
  float GetDistance() const { return distance; }
};
