#pragma once
// Passes the stage's ship-change request to the ship.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/ship/core/IPlayerTypes.h"

namespace Astrapod::Gameplay {

class GP_ChangePlayerTypes {
 public:
  engine::Ref<IPlayerTypes> playerTypes;

  // Looks the ship's interface up on `_player` and its parents.
  void Init(engine::Transform& _player);
  // The ship calls `_transformed` when its change has finished.
  void OnChangePlayerTypes(std::function<void()> _transformed);
};

}  // namespace Astrapod::Gameplay
