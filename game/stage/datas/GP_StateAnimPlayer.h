#pragma once
// Passes animation states to a ship, except while the ship is changing. The stage intro,
// the ship control and the ship previews of other boards use it the same way.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ship/core/IPlayerAnimation.h"

namespace Astrapod::Gameplay {

class GP_StateAnimPlayer {
 public:
  engine::Ref<IPlayerAnimation> animationPlayer;

  // Looks the ship's interface up on `_player` and its parents.
  void Init(engine::Transform& _player);
  void SetStateAnimationPlayer(StateAnimationPlayer _animationState, float _timescale) const;
};

}  // namespace Astrapod::Gameplay
