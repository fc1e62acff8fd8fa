/*
 * Forwards animation states to the interface that Init finds; until Init has found one, and while
 * the run data's isTransforming is set, a request is dropped, not queued.
 */
#include "game/stage/datas/GP_StateAnimPlayer.h"

#include "engine/core/GameObject.h"
#include "game/stage/datas/GP_Datas.h"

namespace Astrapod::Gameplay {

void GP_StateAnimPlayer::Init(engine::Transform& _player) {
  animationPlayer = _player.gameObject().GetComponentInParent<IPlayerAnimation>(true);
}

void GP_StateAnimPlayer::SetStateAnimationPlayer(StateAnimationPlayer _animationState, float _timescale) const {
  if (GP_Datas::Instance().isTransforming || !animationPlayer) return;
  animationPlayer->SetStateAnimationPlayer(_animationState, _timescale);
}

}  // namespace Astrapod::Gameplay
