#include "game/ship/droids/Droid_Data_Balance.h"

#include <string>

#include "game/foundation/store/PlayerPreferences.h"

bool Droid_Data_Balance::IsBought(int _droidIndex) {
  return PlayerPreferences::GetInt("DROID_UNLOCKED" + std::to_string(_droidIndex), 0) == 1;
}
