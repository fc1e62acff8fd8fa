#pragma once
// A ring that grows at a steady rate and, on reaching its end scale, reports its end and goes
// back to the pool.
#include <functional>

#include "game/combat/area/DamageRing.h"

namespace engine {
class GameObject;
}

class Circle_Scaler : public DamageRing {
 public:
  std::function<void(engine::GameObject&)> endedEvent;  // may be empty

  void LateUpdate() override;
};
