#pragma once
// Base of the components that the frame's animation phase advances (animators and
// skeletons). A player takes part while it is enabled on an active object, in the order
// players became active.
#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine::anim {

class AnimationSystem;

class AnimationPlayer : public Component {
 public:
  void OnEnable() final;
  void OnDisable() final;

 protected:
  // One step of the animation phase, after Update and the routines, before LateUpdate.
  virtual void Advance(const TimeState& time) = 0;
  // The player has left the animation phase (disabled, deactivated or destroyed).
  virtual void Stopped() {}

 private:
  friend class AnimationSystem;
  int slot_ = -1;  // position in the system's list while taking part
};

}  // namespace engine::anim
