#include "game/upgrades/tech/Tech_Datas.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/hangar/ships/Player_Saved_Datas.h"
#include "game/stage/state/GameMode.h"

namespace {
bool InTryOutStage() {
  return GameMode::playMode() == PlayMode::TryPlayer &&
         engine::World::Current().scenes().GetActiveScene().name == "Game";
}
}  // namespace

int Tech_Datas::GetTechStatPoints(int index) {
  if (InTryOutStage()) return index == 1 ? 1 : 0;
  return Player_Saved_Datas::GetTechStatPoints(index);
}

int Tech_Datas::GetTechStatLevel(int index) {
  if (InTryOutStage()) return 0;
  return Player_Saved_Datas::GetTechStatLevel(index);
}

int Tech_Datas::GetTechLabLevel() { return 0; }

int Tech_Datas::GetDroneUpgradePrice(int /*index*/, int /*level*/) { return 0; }
int Tech_Datas::GetUpgradeDronePriceGem(int /*index*/, int /*level*/) { return 0; }
int Tech_Datas::GetDroidUpgradePrice(int /*index*/, int /*level*/) { return 0; }
int Tech_Datas::GetUpgradeDroidPriceGem(int /*index*/, int /*level*/) { return 0; }
