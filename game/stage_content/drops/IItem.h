#pragma once
// A dropped item in the stage.
#include "engine/core/Math.h"

class IItem {
 public:
  virtual ~IItem() = default;
  // Starts the item's burst-out motion from `_center` towards `_target`, before it falls to
  // the ship.
  virtual void BurstOut(engine::Vector2 _center, engine::Vector2 _target) = 0;
};
