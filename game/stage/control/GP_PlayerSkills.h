#pragma once
// Passes the stage's skill requests to the ship.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ship/core/IPlayerSkill.h"

namespace Astrapod::Gameplay {

class GP_PlayerSkills {
 public:
  engine::Ref<IPlayerSkill> skillPlayer;

  // Looks the ship's interface up on `_player` and its parents.
  void Init(engine::Transform& _player);
  void UsePlayerSkill();
  void UseDroneSkill(int _indexSlot);
};

}  // namespace Astrapod::Gameplay
