/*
 * Reads a challenge's stored level from PlayerPreferences, 0 when none is stored.
 */
#include "game/campaign/challange/Board_Challange.h"

#include <string>

#include "game/foundation/store/PlayerPreferences.h"

int Board_Challange::GetChallangeLevel(int index) {
  return PlayerPreferences::GetInt("ChallangeLevel_" + std::to_string(index), 0);
}
