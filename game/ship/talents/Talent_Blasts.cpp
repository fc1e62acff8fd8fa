/*
 * Runs the two one-shot talents entirely inside OnEnable, so each activation from the pool
 * searches once and acts at once.
 */
#include "game/ship/talents/Talent_Blasts.h"

#include "engine/core/GameObject.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/talents/TalentHits.h"

namespace Astrapod {

namespace {

// The visual is drawn flat on the screen for a radius of 8.
constexpr float kDrawnRadius = 8;

}  // namespace

void Talent_Stun::OnEnable() {
  radiusAttack = Player_Get_Datas::GetTalentStunRanger();
  // At a range of 7.3 the scale is 7.3 / 8 = 0.9125, which makes the drawn circle match the
  // searched one.
  const float k = radiusAttack / kDrawnRadius;
  if (parent) parent->SetLocalScale({k, k, 1});
  TalentHits::ClearAndStun(TalentHits::InCircle(transform().position(), radiusAttack, clearMaskTarget));
}

void Talent_MegaBomb::OnEnable() {
  // Built anew on each activation, so a reused object carries the current damage.
  damager = Damager(Player_Get_Datas::GetTalentMegaBombDamage());
  TalentHits::ClearAndHit(TalentHits::InCircle(transform().position(), radiusAttack, clearMaskTarget),
                          hasDamage ? &damager : nullptr);
}

}  // namespace Astrapod
