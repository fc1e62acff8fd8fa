#pragma once
// Sends an effect back when it is done: after a fixed lifetime (game or real seconds), or once
// it has fallen below the bottom of the play field. An effect with a pooled-object component
// goes back to the object pool; any other is only deactivated.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Astrapod::Effect {

enum class PoolTypes {
  Time = 0,    // removed after the lifetime
  Border = 1,  // removed when below the bottom border
};

class Effect_Timer : public engine::Component {
 public:
  static constexpr float kBottomBorder = -12;

  float lifeTime = 2;  // seconds until removal (Time)
  PoolTypes poolType = PoolTypes::Time;
  bool unscaledTime = false;  // the lifetime runs in real seconds
  bool outOfScene = false;    // already removed by the border rule since the last activation

  // Applies from the next activation.
  void SetLifeTime(float seconds) { lifeTime = seconds; }

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  engine::Routine RemoveAfterLifeTime();
};

}  // namespace Astrapod::Effect
