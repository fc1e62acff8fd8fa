/*
 * Keeps the wave counts in one state object per run; the wave reader writes through the returned
 * references and the getters read the same entries.
 */
#include "game/stage_content/tables/Stage_Get_Datas.h"

#include <map>

#include "game/foundation/debug/RunState.h"

namespace {
struct CensusStatics {
  std::map<int, Stage_Get_Datas::StageCensus> stages;
  int challangeSupplies = 0;
};
CensusStatics& Statics() { return foundation::RunState<CensusStatics>(); }
}  // namespace

// Asking for an unknown stage inserts a census of zeros. References stay valid as more stages are
// added, since map entries do not move.
Stage_Get_Datas::StageCensus& Stage_Get_Datas::Census(int _stageIndex) { return Statics().stages[_stageIndex]; }
int& Stage_Get_Datas::challangeSupplies() { return Statics().challangeSupplies; }
int Stage_Get_Datas::GetCountEnemies(int _stageIndex) { return Census(_stageIndex).enemies; }
int Stage_Get_Datas::GetCountSpecialEnemies(int _stageIndex) { return Census(_stageIndex).specialEnemies; }
int Stage_Get_Datas::GetCountSupplyNormal(int _stageIndex) { return Census(_stageIndex).supplies; }
int Stage_Get_Datas::GetCountSupply() { return challangeSupplies(); }
