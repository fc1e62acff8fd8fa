#pragma once
// The pooled floating text (pool 90033) that rises from a cell's VIP label when a purchase
// granted VIP points, then goes back to the pool.
#include "engine/core/Routine.h"
#include "game/foundation/pool/Sub_Object.h"

class FloatingVipText : public Sub_Object {
 public:
  float riseSpeed = 1.2f;  // units per second
  float lifeTime = 1;      // seconds

  void OnEnable() override;

 private:
  engine::Routine Rise();
};
