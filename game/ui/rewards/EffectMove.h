#pragma once
// One seed of the currency fly effect: it flies along a curve through a bend point to its
// target, fading in, then chases the target if it has moved, runs onEnd on arrival and
// deactivates itself, which frees it for the next burst.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace BE {

class EffectMove : public engine::Component {
 public:
  // The slowest speed a flight uses: a seed moves on by whole curve points per frame.
  static constexpr float kMinSpeed = 1;

  std::function<void()> onEnd;

  // Starts the flight from where the seed is, through `positionMediate`, to `end`.
  void Move(engine::Vector3 positionMediate, engine::Transform& end, float speed);

 private:
  engine::Routine Fly(engine::Vector3 bend, engine::Ref<engine::Transform> end, float speed);
};

}  // namespace BE
