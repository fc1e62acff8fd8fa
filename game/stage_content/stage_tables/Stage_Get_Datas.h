#pragma once
// What the boards and the stage core ask of a stage: the enemies, special enemies and supply
// crates its waves hold (counted in the wave templates on every call), its missions' state,
// texts and rewards. `stageLevel` is the difficulty mode (callers pass Stage_Datas::ModeCurrent).
//
//   GP_Datas::Instance().countEnemies = Stage_Get_Datas::GetCountEnemies(stage);
//   int coins = Stage_Get_Datas::GetBonus(stage, Stage_Datas::ModeCurrent(), 0);
#include <array>
#include <string>

#include "game/stage_content/tables/StageEnemyIds.h"

class Stage_Get_Datas {
 public:
  // Base reward of missions 0 to 4; only missions 0 and 1 reach a reward with it.
  static constexpr std::array<int, 5> startBonusValues = {350, 600, 5, 10, 10};
  static constexpr int coinDelta = 6;  // growth of the coin rewards, percent per stage
  static constexpr int gemDelta = 4;   // kept with the table; the gem missions pay fixed amounts
  static constexpr std::array<float, 4> levelDelta = {1, 2, 3.6f, 3.6f};  // by difficulty mode
  // Pool ids that are not enemies of a stage.
  static constexpr std::array<int, 21> listIgroneEnemies = kIgnoredEnemies;

  // Missions are completed in order: mission m is done once the stage and mode hold more than m stars.
  static bool IsMissionCompleted(int stageIndex, int stageLevel, int missionIndex);
  // The localized name of a branch stage's kind.
  static std::string GetStringNameBranch(int stageIndex);
  // The localized mission text with its target filled in.
  static std::string GetStringInfo(int stageIndex, int stageLevel, int missionIndex);

  // Counts over the stage's wave templates. On a branch stage the templates are those of the
  // branch kind being played (GP_Setup's stage), whatever stage is asked for.
  static int GetCountEnemies(int stageIndex);
  static int GetCountSpecialEnemies(int stageIndex);
  static int GetCountSupplyNormal(int stageIndex);
  static int GetCountAllEnemies(int stageIndex);
  // The supply crates of the current challenge's waves.
  static int GetCountSupply();

  // The reward of a mission: coins for missions 0 and 1, gems for 2 to 4; 0 for any other index.
  static int GetBonus(int stageIndex, int stageLevel, int missionIndex);
};
