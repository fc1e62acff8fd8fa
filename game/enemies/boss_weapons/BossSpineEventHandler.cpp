/*
 * Listens to the skeleton from start and passes event names to one comparison chain, where a
 * reference left unset drops its part of the reaction.
 */
#include "game/enemies/boss_weapons/BossSpineEventHandler.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

void BossSpineEventHandler::Start() {
  if (!skeletonAnimation) return;
  skeletonAnimation->state().OnEvent(
      *this,
      [this](const engine::anim::TrackEntry&, const engine::anim::SkeletonEvent& event) { HandleEvent(event.name); });
}

void BossSpineEventHandler::HandleEvent(const std::string& eventName) {
  // Tested first, so with two equal names the attack wins and the effect is never shown.
  if (eventName == attackEventName) {
    if (chargeEffect) chargeEffect->SetActive(false);
    if (onAttack) onAttack();
  } else if (eventName == preAttackEffectEventName) {
    if (chargeEffect) chargeEffect->SetActive(true);
  }
}
