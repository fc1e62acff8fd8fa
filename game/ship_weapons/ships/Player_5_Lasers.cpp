/*
 * Turns laser groups on cumulatively: level 1 shows groups 0 and 1, negative none.
 */
#include "game/ship_weapons/ships/Player_5_Lasers.h"

#include "engine/core/GameObject.h"

void Player_5_Lasers::SetLaserLevel(int _lv) {
  for (std::size_t i = 0; i < allParentLevels.size(); ++i)
    if (allParentLevels[i]) allParentLevels[i]->SetActive(_lv >= static_cast<int>(i));
}
