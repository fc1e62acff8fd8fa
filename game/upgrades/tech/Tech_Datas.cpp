/*
 * Answers tech stat queries from the player's saved data, except in a try-out stage, where fixed
 * values stand in for the player's own progress; the lab level and the price getters are constant
 * 0 whatever is passed.
 */
#include "game/upgrades/tech/Tech_Datas.h"

#include "game/hangar/ships/Player_Saved_Datas.h"
#include "game/stage/state/GameMode.h"

int Tech_Datas::GetTechStatPoints(int index) {
  if (GameMode::IsTryOutStage()) return index == 1 ? 1 : 0;
  return Player_Saved_Datas::GetTechStatPoints(index);
}

int Tech_Datas::GetTechStatLevel(int index) {
  if (GameMode::IsTryOutStage()) return 0;
  return Player_Saved_Datas::GetTechStatLevel(index);
}

int Tech_Datas::GetTechLabLevel() { return 0; }

int Tech_Datas::GetDroneUpgradePrice(int /*index*/, int /*level*/) { return 0; }
int Tech_Datas::GetUpgradeDronePriceGem(int /*index*/, int /*level*/) { return 0; }
int Tech_Datas::GetDroidUpgradePrice(int /*index*/, int /*level*/) { return 0; }
int Tech_Datas::GetUpgradeDroidPriceGem(int /*index*/, int /*level*/) { return 0; }
