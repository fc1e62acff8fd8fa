/*
 * Answers questions about a stage by combining the wave lists, the wave templates and the reward
 * tables. Counts go through a census of the templates, and the mission texts take a share of those
 * counts as their target. Rewards need no templates and follow from the stage, mode and mission
 * alone. Whether a stage index means a campaign or a branch stage is read from
 * Stage_Datas::IsBranch(), so that flag must be set before asking.
 */
#include "game/stage_content/stage_tables/Stage_Get_Datas.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/stage_tables/WaveCensus.h"
#include "game/stage_content/stage_tables/WaveFolders.h"
#include "game/stage_content/tables/BranchStageKind.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// A branch stage's kind as its name and mission texts number it: 1 special enemies,
// 2 protect, 3 help, 4 evade.
int TextNumber(BranchStageKind kind) { return kind == BranchStageKind::Evade ? 4 : static_cast<int>(kind); }

// The ids come from the stage asked for and the folder from the stage set up: asking for stage 3
// while branch 1 is played looks up stage 3's ids in branch 1's folder.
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
  // With 2 stars, missions 0 and 1 are done and mission 2 is not.
  return missionIndex < stars;
}

std::string Stage_Get_Datas::GetStringNameBranch(int stageIndex) {
  return language::LanguageManager::GetText("txt_stage_branch_" +
                                            std::to_string(TextNumber(BranchStageKindOf(stageIndex))));
}

std::string Stage_Get_Datas::GetStringInfo(int stageIndex, int stageLevel, int missionIndex) {
  // Missions from 2 on use the third share. Only the upper end is capped, so missionIndex must be
  // 0 or more.
  const int share = std::min(missionIndex, 2);
  std::string key;
  int value = 1;
  if (!Stage_Datas::IsBranch()) {
    // Campaign missions 3 and 4 reuse the text of mission 2, while the branch keys below number
    // each mission separately, from 1.
    key = "txt_mission_" + std::to_string(share);
    value = ShareOf(GetCountEnemies(stageIndex), Player_Get_Datas::GetKillPercentMissionComplete(stageLevel)[share]);
  } else {
    const BranchStageKind kind = BranchStageKindOf(stageIndex);
    key = "txt_mission_branch_" + std::to_string(TextNumber(kind)) + "_" + std::to_string(missionIndex + 1);
    switch (kind) {
      case BranchStageKind::SpecialEnemies:
        value = ShareOf(GetCountSpecialEnemies(stageIndex), Player_Get_Datas::GetBranchPercent1(stageLevel)[share]);
        break;
      case BranchStageKind::Protect:
        value = ShareOf(GetCountEnemies(stageIndex), Player_Get_Datas::GetBranchPercent2(stageLevel)[share]);
        break;
      case BranchStageKind::Help:
        value = ShareOf(GetCountSupplyNormal(stageIndex), Player_Get_Datas::GetBranchPercent3(stageLevel)[share]);
        break;
      // Nothing is counted on an evade stage, so the target stays at its starting value of 1.
      case BranchStageKind::Evade: break;
    }
  }
  return Morvix::Utility::FormatText(language::LanguageManager::GetText(key), {std::to_string(value)});
}

// Each of these four runs a full census, so a caller that needs a count repeatedly does well to
// keep it.
int Stage_Get_Datas::GetCountEnemies(int stageIndex) { return StageCensus(stageIndex).enemies; }
int Stage_Get_Datas::GetCountSpecialEnemies(int stageIndex) { return StageCensus(stageIndex).specialEnemies; }
int Stage_Get_Datas::GetCountSupplyNormal(int stageIndex) { return StageCensus(stageIndex).supplies; }
int Stage_Get_Datas::GetCountAllEnemies(int stageIndex) { return StageCensus(stageIndex).all; }

int Stage_Get_Datas::GetCountSupply() {
  // The one index picks both the folder and the wave list. The list lookup depends on the play
  // settings, so challenge mode has to be set by then.
  const int challange = GameMode::indexChallange();
  return CountWaves(engine::World::Current().resources(), ChallangeWaveFolder(challange),
                    Map_Get_Datas::GetListWaves(challange))
      .supplies;
}

int Stage_Get_Datas::GetBonus(int stageIndex, int stageLevel, int missionIndex) {
  if (missionIndex < 0 || missionIndex >= static_cast<int>(startBonusValues.size())) return 0;
  // Modes outside the table take its nearest end, so any stageLevel is accepted.
  const int mode = std::clamp(stageLevel, 0, static_cast<int>(levelDelta.size()) - 1);
  const int s = Stage_Datas::IsBranch() ? kBranchRewardStage : stageIndex;
  const bool late = s >= kLateStage;
  float v = 0;
  if (missionIndex <= 1) {
    const int base = startBonusValues[missionIndex];
    // Worked in integers, with growth capped at stage 29: stage 4 gives 350 + 350 * 4 * 6 / 100 =
    // 434, and stage 40 gives 350 + 609 = 959.
    const int b = base + (base * std::min(s, kBranchRewardStage) * coinDelta) / 100;
    v = static_cast<float>(b) * levelDelta[mode];
    if (late) v *= kLateFactor;
  } else {
    // The gem table has three modes where levelDelta has four, hence the second cap on the mode.
    v = static_cast<float>(kGems[missionIndex - 2][std::min(mode, 2)][late ? 1 : 0]);
  }
  // Stages count from 0, so indices 4, 9 and 14 are the fifth ones. Branch stages pay as 29, which
  // makes 30 % 5 == 0 and gives them this factor every time.
  const float f = (s + 1) % 5 == 0 ? kEveryFifthFactor : 1.0f;
  // The fraction is dropped once, after all factors: stage 64 in mode 0 gives 959 * 1.25 * 1.5 =
  // 1798.125, paid as 1798.
  return static_cast<int>(v * f);
}
