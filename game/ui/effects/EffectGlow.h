#pragma once
// Sweeps a shine across its sprite now and then: after a pause (a random 5 to 9 whole
// seconds, or `timeRepeat`), "_ShineLocation" runs from 0 towards 1 by speedLight × 0.04 per
// frame (a fixed step per frame), then goes back to 0 for the next pause. The sprite gets its
// own material on the first activation and keeps it.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

class EffectGlow : public engine::Component {
 public:
  bool randomShine = true;
  float speedLight = 1;
  float timeRepeat = 0;  // the pause when randomShine is off
  engine::MaterialPtr material;
  engine::RoutineHandle lightCoroutine;

  void OnEnable() override;

 private:
  engine::Routine Sweep();
};
