/*
 * Decides whether a player counts as rich by ship rating alone, looking each active ship up in the
 * catalogue and skipping those not found.
 */
#include "game/events/winner/Board_WinnerBenefits.h"

#include <cmath>

#include "game/hangar/ships/Player_Get_Datas.h"
#include "game/hangar/ships/Player_Saved_Datas.h"

bool Board_WinnerBenefits::IsRichPlayer() {
  const auto catalogue = Player_Get_Datas::listPlayers();
  for (const int id : Player_Get_Datas::GetListAllIdPlayerActived()) {
    const Player_Info* ship = catalogue ? catalogue->Find(id) : nullptr;
    // Half-star rounding goes down: 4.4 becomes 4 and fails, 4.5 stays 4.5 and passes.
    if (ship && Player_Saved_Datas::IsPlayerUnlocked(id) && std::floor(ship->Star * 2) / 2 > 4) return true;
  }
  return false;
}
