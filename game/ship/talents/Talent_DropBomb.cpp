/*
 * Runs the dropped bomb as one routine per activation: arm, watch a small circle, then blast a
 * large one and return to the pool.
 */
#include "game/ship/talents/Talent_DropBomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/core/PooledEffect.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/talents/TalentHits.h"

namespace Astrapod {

void Talent_DropBomb::OnEnable() {
  damager = Damager(Player_Get_Datas::GetTalentBombDamage());
  StartRoutine(Bomb());
}

engine::Routine Talent_DropBomb::Bomb() {
  co_await engine::WaitForSeconds{kArming};
  // The deadline is set only after arming, so an untouched bomb goes off 0.5 + 6.8 = 7.3 s after
  // its drop.
  timeToDie = static_cast<float>(engine::Time::time()) + lifeTime;
  bool attacked = false;
  while (static_cast<float>(engine::Time::time()) < timeToDie && !attacked) {
    const auto near = TalentHits::InCircle(transform().position(), radiusCheck, clearMaskTarget);
    TalentHits::ClearAndHit(near, nullptr);
    attacked = TalentHits::HasTarget(near);
    // Hands the frame back even once a target is found, which is why the blast comes a frame
    // later.
    co_await engine::NextFrame{};
  }
  Explode();
}

void Talent_DropBomb::Explode() {
  // Searches again with the larger radius, since `near` covers only the trigger circle.
  TalentHits::ClearAndHit(TalentHits::InCircle(transform().position(), radiusAttack, clearMaskTarget), &damager);
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy6, 1);
  ShowPooledEffect(kPoolExplosion, transform().position());
  PoolingManager::PoolObject(&gameObject());
}

}  // namespace Astrapod
