/*
 * Keeps the ship's skill interface once Init has looked it up and forwards requests to it; while
 * none has been found, requests do nothing.
 */
#include "game/stage/control/GP_PlayerSkills.h"

#include "engine/core/GameObject.h"

namespace Astrapod::Gameplay {

void GP_PlayerSkills::Init(engine::Transform& _player) {
  skillPlayer = _player.gameObject().GetComponentInParent<IPlayerSkill>(true);
}

void GP_PlayerSkills::UsePlayerSkill() {
  if (skillPlayer) skillPlayer->UsePlayerSkill();
}

void GP_PlayerSkills::UseDroneSkill(int _indexSlot) {
  if (skillPlayer) skillPlayer->UseDroneSkill(_indexSlot);
}

}  // namespace Astrapod::Gameplay
