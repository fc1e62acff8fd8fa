#pragma once
// Lines up a row of reward cells (the children of its object), centred on the object and
// shrunk to fit `length`: one common scale between 0.5 and 1; the spacing never shrinks.
#include "engine/core/Component.h"

class List_Rewards : public engine::Component {
 public:
  float boxSize = 0;      // width of one cell at scale 1
  float spacing = 0.25f;  // gap between cells
  float length = 0;       // the width the row may take

  // Lays out the first `count` children, active or not; below 1, every child whose own
  // active flag is set.
  void OnUpdateList(int count);
};
