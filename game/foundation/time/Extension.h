#pragma once
// Delays in real time, unaffected by the game's time scale.
#include <functional>

#include "engine/core/Routine.h"

namespace engine {
class Component;
}

class Extension {
 public:
  // Runs `callFuction` (when set) after `timeDelay` real seconds, in a routine on
  // `behaviour`: it ends unrun when the behaviour's object is deactivated or destroyed.
  static engine::RoutineHandle InvokeUnscale(engine::Component& behaviour, std::function<void()> callFuction,
                                             float timeDelay);
};
