#include "game/stage_content/stage_tables/Stage_Get_Datas.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/ships/Player_Get_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/stage_tables/WaveCensus.h"
#include "game/stage_content/stage_tables/WaveFolders.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// Branch stages by kind, as their names and mission texts number them.
enum class BranchKind { SpecialEnemies = 1, Protect = 2, Help = 3, Evade = 4 };

BranchKind KindOf(int stageIndex) {
  if (stageIndex % 2 == 0) return BranchKind::Evade;
  if (stageIndex % 6 == 1) return BranchKind::SpecialEnemies;
  if (stageIndex % 6 == 3) return BranchKind::Protect;
  return BranchKind::Help;
}

WaveCensus StageCensus(int stageIndex) {
  const std::string folder =
      Stage_Datas::IsBranch() ? BranchWaveFolder(GP_Setup::Instance().stageIndex()) : std::string(kWaves);
  return CountWaves(engine::World::Current().resources(), folder, Map_Get_Datas::GetListWaves(stageIndex));
}

// A count times a share, in single precision, truncated toward zero.
int ShareOf(int count, float share) { return static_cast<int>(static_cast<float>(count) * share); }

// Every branch stage pays as stage 29; from stage 60 on rewards grow by a quarter.
constexpr int kBranchRewardStage = 29;
constexpr int kLateStage = 60;
constexpr float kLateFactor = 1.25f;
constexpr float kEveryFifthFactor = 1.5f;
// Gems of missions 2 to 4, by mode 0, 1 and 2 or higher: before stage 60 and from it.
constexpr int kGems[3][3][2] = {
    {{10, 15}, {20, 30}, {50, 60}},
    {{15, 20}, {30, 40}, {60, 80}},
    {{20, 25}, {40, 50}, {80, 100}},
};

}  // namespace

bool Stage_Get_Datas::IsMissionCompleted(int stageIndex, int stageLevel, int missionIndex) {
  const int stars = Stage_Datas::IsBranch() ? Stage_Datas::GetStarStageBranch(stageIndex, stageLevel)
                                            : Stage_Datas::GetStarStageMaster(stageIndex, stageLevel);
  return missionIndex < stars;
}

std::string Stage_Get_Datas::GetStringNameBranch(int stageIndex) {
  return language::LanguageManager::GetText("txt_stage_branch_" + std::to_string(static_cast<int>(KindOf(stageIndex))));
}

std::string Stage_Get_Datas::GetStringInfo(int stageIndex, int stageLevel, int missionIndex) {
  const int share = std::min(missionIndex, 2);
  std::string key;
  int value = 1;
  if (!Stage_Datas::IsBranch()) {
    key = "txt_mission_" + std::to_string(share);
    value = ShareOf(GetCountEnemies(stageIndex), Player_Get_Datas::GetKillPercentMissionComplete(stageLevel)[share]);
  } else {
    const BranchKind kind = KindOf(stageIndex);
    key = "txt_mission_branch_" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(missionIndex + 1);
    switch (kind) {
      case BranchKind::SpecialEnemies:
        value = ShareOf(GetCountSpecialEnemies(stageIndex), Player_Get_Datas::GetBranchPercent1(stageLevel)[share]);
        break;
      case BranchKind::Protect:
        value = ShareOf(GetCountEnemies(stageIndex), Player_Get_Datas::GetBranchPercent2(stageLevel)[share]);
        break;
      case BranchKind::Help:
        value = ShareOf(GetCountSupplyNormal(stageIndex), Player_Get_Datas::GetBranchPercent3(stageLevel)[share]);
        break;
      case BranchKind::Evade:
        break;
    }
  }
  return Morvix::Utility::FormatText(language::LanguageManager::GetText(key), {std::to_string(value)});
}

int Stage_Get_Datas::GetCountEnemies(int stageIndex) { return StageCensus(stageIndex).enemies; }
int Stage_Get_Datas::GetCountSpecialEnemies(int stageIndex) { return StageCensus(stageIndex).specialEnemies; }
int Stage_Get_Datas::GetCountSupplyNormal(int stageIndex) { return StageCensus(stageIndex).supplies; }
int Stage_Get_Datas::GetCountAllEnemies(int stageIndex) { return StageCensus(stageIndex).all; }

int Stage_Get_Datas::GetCountSupply() {
  const int challange = GameMode::indexChallange();
  return CountWaves(engine::World::Current().resources(), ChallangeWaveFolder(challange),
                    Map_Get_Datas::GetListWaves(challange))
      .supplies;
}

int Stage_Get_Datas::GetBonus(int stageIndex, int stageLevel, int missionIndex) {
  if (missionIndex < 0 || missionIndex >= static_cast<int>(startBonusValues.size())) return 0;
  const int mode = std::clamp(stageLevel, 0, static_cast<int>(levelDelta.size()) - 1);
  const int s = Stage_Datas::IsBranch() ? kBranchRewardStage : stageIndex;
  const bool late = s >= kLateStage;
  float v = 0;
  if (missionIndex <= 1) {
    const int base = startBonusValues[missionIndex];
    const int b = base + (base * std::min(s, kBranchRewardStage) * coinDelta) / 100;
    v = static_cast<float>(b) * levelDelta[mode];
    if (late) v *= kLateFactor;
  } else {
    v = static_cast<float>(kGems[missionIndex - 2][std::min(mode, 2)][late ? 1 : 0]);
  }
  const float f = (s + 1) % 5 == 0 ? kEveryFifthFactor : 1.0f;
  return static_cast<int>(v * f);
}
