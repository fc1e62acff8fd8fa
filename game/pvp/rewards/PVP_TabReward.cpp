/*
 * Hides a paid row's collect button, if one is wired.
 */
#include "game/pvp/rewards/PVP_TabReward.h"

#include "engine/core/GameObject.h"

void PVP_TabReward::SetCollected() {
  if (groupCollect) groupCollect->SetActive(false);
}
