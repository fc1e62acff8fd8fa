#include "game/upgrades/items/Board_Items.h"

#include <string>

#include "game/foundation/store/PlayerPreferences.h"

int Board_Items::GetStatPoints(int _tabIndex, int _statIndex) {
  return PlayerPreferences::GetInt("DROPITEMS_POINTS" + std::to_string(_tabIndex) + "_" + std::to_string(_statIndex), 0);
}
