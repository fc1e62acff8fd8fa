#pragma once
// A dropped pick-up in the stage, as the drop manager, the ship and the droids reach it.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

class IItem {
 public:
  virtual ~IItem() = default;
  // Starts the pick-up's burst flight from `_center` to `_target`; then it falls.
  virtual void BurstOut(engine::Vector2 _center, engine::Vector2 _target) = 0;
  // Pulls the pick-up to `_target` whatever the distance (a collecting droid).
  virtual void CollectTo(engine::Transform& _target) = 0;
  virtual bool IsForceCollect() = 0;
};
