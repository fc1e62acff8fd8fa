#pragma once
// The ship's animation state and speed.
#include "game/ship/core/StateAnimationPlayer.h"

class IPlayerAnimation {
 public:
  virtual ~IPlayerAnimation() = default;
  virtual void SetStateAnimationPlayer(StateAnimationPlayer _animationState, float _timescale) = 0;
};
