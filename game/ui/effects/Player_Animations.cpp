/*
 * Swaps two ship models in a timed sequence. DoChangePlayer looks up both skeletons, stops a
 * change still running and starts ChangePlayer, which relies on those fields being set.
 */
#include "game/ui/effects/Player_Animations.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/foundation/pool/PoolingManager.h"

void Player_Animations::DoChangePlayer(engine::Transform& playerOld, engine::Transform& playerNew) {
  // `true` includes inactive objects, which the incoming ship needs as it may still be hidden.
  playerOldAnimation = playerOld.gameObject().GetComponentInChildren<engine::anim::SkeletonAnimation>(true);
  playerNewAnimation = playerNew.gameObject().GetComponentInChildren<engine::anim::SkeletonAnimation>(true);
  if (changePlayerCoroutine) StopRoutine(changePlayerCoroutine);
  changePlayerCoroutine = StartRoutine(ChangePlayer(&playerOld, &playerNew));
}

engine::Routine Player_Animations::ChangePlayer(engine::Ref<engine::Transform> playerOld,
                                                engine::Ref<engine::Transform> playerNew) {
  playerOldAnimation->state().SetAnimation(0, "TransformOut", false);
  co_await engine::WaitForSecondsRealtime{0.5f};

  playerNew->gameObject().SetActive(true);
  fxChangePlayer = PoolingManager::GetObject(kChangeEffectPoolId);
  if (fxChangePlayer) {  // the pool has already said why when there is none
    // Under the incoming ship's parent, the same local position puts the effect on the ship.
    fxChangePlayer->transform().SetParent(playerNew->parent(), false);
    fxChangePlayer->transform().SetLocalPosition(playerNew->localPosition());
    fxChangePlayer->SetActive(true);
  }
  playerNewAnimation->state().SetAnimation(0, "TransformIn", false);
  co_await engine::WaitForSecondsRealtime{0.2f};

  // The outgoing ship goes here, while the effect stays out for one more wait.
  playerOld->gameObject().SetActive(false);
  co_await engine::WaitForSecondsRealtime{0.2f};

  PoolingManager::PoolObject(fxChangePlayer.get());
  // The effect is back in the pool, so the field must not go on referring to it.
  fxChangePlayer = nullptr;
}
