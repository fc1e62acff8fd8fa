/*
 * Forwards ship changes to the IPlayerTypes found by Init; if none was found, the request is
 * dropped and `_transformed` is not called.
 */
#include "game/stage/control/GP_ChangePlayerTypes.h"

#include "engine/core/GameObject.h"

namespace Astrapod::Gameplay {

void GP_ChangePlayerTypes::Init(engine::Transform& _player) {
  playerTypes = _player.gameObject().GetComponentInParent<IPlayerTypes>(true);
}

void GP_ChangePlayerTypes::OnChangePlayerTypes(std::function<void()> _transformed) {
  if (playerTypes) playerTypes->ChangePlayerTypes(std::move(_transformed));
}

}  // namespace Astrapod::Gameplay
