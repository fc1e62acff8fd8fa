#pragma once
// Lines the children of its object up along x (or y when `verticle`), `distance` apart,
// starting from where the first child stands; `direction` -1 lays them toward negative
// coordinates. AlignUpdate does the same every frame with the active children only.
#include "engine/core/Component.h"

class Align : public engine::Component {
 public:
  bool verticle = false;
  int direction = 1;
  float distance = 0;

  // Takes every child when `_includeInactive`, else those whose own flag is set. With
  // `singleValue` only the layout axis changes; otherwise the other axis follows the first child.
  void SetAlign(bool _includeInactive, bool singleValue);
  float GetDistance() const { return distance; }
};

class AlignUpdate : public Align {
 public:
  void Update() override { SetAlign(false, false); }
};
