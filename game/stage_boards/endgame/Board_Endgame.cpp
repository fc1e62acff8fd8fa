#include "game/stage_boards/endgame/Board_Endgame.h"

#include "game/foundation/debug/RunState.h"
#include "game/hangar/ships/Player_Get_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage_content/tables/BranchStageKind.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

struct HandOff {
  bool victory = false;
  bool luckyStar = false;
  int starGetCount = 0, starCount = 0, supplyCount = 0, supplyGetCount = 0, killCount = 0, countEnemies = 0;
  int stageIndex = 0, stageMode = 0, coinRewarded = 0, survivalPoints = 0, arenaPoints = 0, droneExpRewarded = 0;
  int countVideoBox = 0, countDeviceBox = 0, countDroneCard = 0, countCoinEvent = 0;
  std::shared_ptr<Board_Endgame::UseItems> listUseItems;
  std::shared_ptr<Board_Endgame::DroneSkillCount> droneSkillCount;
};

HandOff& Record() { return foundation::RunState<HandOff>(); }

// The three thresholds of the stage being played, as counts (shares of the maximum, cut to
// whole numbers as the mission counter shows them).
std::array<int, 3> Thresholds(int maxCount) {
  const int stage = GP_Setup::Instance().stageIndex();
  const int mode = Stage_Datas::ModeCurrent();
  Player_Get_Datas::Shares shares = Player_Get_Datas::GetKillPercentMissionComplete(mode);
  if (Stage_Datas::IsBranch()) {
    const BranchStageKind kind = BranchStageKindOf(stage);
    if (kind == BranchStageKind::Evade) return {1, 2, 3};  // star stages count the stars collected
    if (kind == BranchStageKind::SpecialEnemies) shares = Player_Get_Datas::GetBranchPercent1(mode);
    if (kind == BranchStageKind::Help) shares = Player_Get_Datas::GetBranchPercent3(mode);
  }
  std::array<int, 3> counts{};
  for (int i = 0; i < 3; ++i) counts[i] = static_cast<int>(shares[i] * static_cast<float>(maxCount));
  return counts;
}

}  // namespace

bool& Board_Endgame::victory() { return Record().victory; }
bool& Board_Endgame::luckyStar() { return Record().luckyStar; }
int& Board_Endgame::starGetCount() { return Record().starGetCount; }
int& Board_Endgame::starCount() { return Record().starCount; }
int& Board_Endgame::supplyCount() { return Record().supplyCount; }
int& Board_Endgame::supplyGetCount() { return Record().supplyGetCount; }
int& Board_Endgame::killCount() { return Record().killCount; }
int& Board_Endgame::countEnemies() { return Record().countEnemies; }
int& Board_Endgame::stageIndex() { return Record().stageIndex; }
int& Board_Endgame::stageMode() { return Record().stageMode; }
int& Board_Endgame::coinRewarded() { return Record().coinRewarded; }
int& Board_Endgame::survivalPoints() { return Record().survivalPoints; }
int& Board_Endgame::arenaPoints() { return Record().arenaPoints; }
int& Board_Endgame::droneExpRewarded() { return Record().droneExpRewarded; }
int& Board_Endgame::countVideoBox() { return Record().countVideoBox; }
int& Board_Endgame::countDeviceBox() { return Record().countDeviceBox; }
int& Board_Endgame::countDroneCard() { return Record().countDroneCard; }
int& Board_Endgame::countCoinEvent() { return Record().countCoinEvent; }
std::shared_ptr<Board_Endgame::UseItems>& Board_Endgame::listUseItems() { return Record().listUseItems; }
std::shared_ptr<Board_Endgame::DroneSkillCount>& Board_Endgame::droneSkillCount() { return Record().droneSkillCount; }

int Board_Endgame::GetMissionCompleted(int _count, int _maxCount) {
  int reached = 0;
  for (int threshold : Thresholds(_maxCount))
    if (_count >= threshold) ++reached;
  return reached - 1;
}
