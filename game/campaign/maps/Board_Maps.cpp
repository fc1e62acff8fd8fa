/*
 * Answers from the current play mode and from a saved flag, which reads as locked until it has
 * been stored.
 */
#include "game/campaign/maps/Board_Maps.h"

#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage/state/GameMode.h"

bool Board_Maps::IsModeOfEvent() {
  const PlayMode mode = GameMode::playMode();
  return mode == PlayMode::Normal || mode == PlayMode::Challange || mode == PlayMode::PVP;
}

bool Board_Maps::IsUnlockedEventAbility() { return PlayerPreferences::GetInt("UNLOCK_EVENT_ABILITY", 0) == 1; }
