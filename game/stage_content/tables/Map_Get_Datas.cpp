#include "game/stage_content/tables/Map_Get_Datas.h"

#include "game/foundation/debug/RunState.h"
#include "game/stage/state/GameMode.h"

namespace {
struct MapStatics {
  int mapCurrentPlayTest = 0;
};
}  // namespace

int& Map_Get_Datas::mapCurrentPlayTest() { return foundation::RunState<MapStatics>().mapCurrentPlayTest; }

int Map_Get_Datas::GetNumberWaves() { return GameMode::playMode() == PlayMode::FightBoss ? kWavesPerBossFight : 0; }
