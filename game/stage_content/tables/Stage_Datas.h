#pragma once
// Stage progress: which stage is being played and how, the highest stage open to the
// player, the zones, the missions won (stars), the start items and a few progress flags.
// The "current" fields are set by the boards that start a stage and kept across scene
// changes; the rest lives in the device store, written through at once.
//
//   Stage_Datas::StageCurrent() = 12;
//   Stage_Datas::SetStarStageMaster(12, 1, 3);  // stored under "StarStageMaster12_1"
#include <array>

class Stage_Datas {
 public:
  static constexpr int MaxModeIndex = 4;  // the last star slot of a stage and mode
  static constexpr int MAX_STAGE_INDEX = 49;
  static constexpr int MAX_ZONE_INDEX = 4;
  static constexpr int CostOverDrive = 50;                   // gems for one overdrive charge
  static constexpr std::array<int, 2> CostItems = {35, 90};  // gems for one start item, and the pack

  // ---- the stage chosen or being played ----
  static bool& IsBranch();
  static int& StageCurrent();        // main stage index
  static int& StageBranchCurrent();  // branch stage index
  static int& ModeCurrent();         // difficulty mode 0, 1 or 2
  static int& LevelCurrent();        // mission tier: 0 normal, 1 S missions, 2 X missions
  static bool& IsContinue();         // started with the results board's continue button
  static bool& IsReplay();           // started with the results board's replay button

  // The 0-based index of the highest campaign stage open ("StageTarget", cached). Each read
  // first raises it by one stage, stored, while fewer than MAX_ZONE_INDEX zones are open and
  // it lies below 10 × ZoneUnlocked; so read it once per use.
  static int StageTarget();
  // Stores min(value, MAX_STAGE_INDEX).
  static void SetStageTarget(int value);
  static int ZoneUnlocked();  // "ZoneUnlocked", cached
  static void SetZoneUnlocked(int value);
  // Forgets the cached StageTarget, ZoneUnlocked and start-item selection, so that the next
  // reads load the store again (after a cloud restore, which calls it).
  static void RefreshDatas();

  // ---- stars won per stage and mode ----
  static int GetStarStageMaster(int stageIndex, int modeIndex);
  static void SetStarStageMaster(int stageIndex, int modeIndex, int stars);
  static int GetStarStageBranch(int stageIndex, int modeIndex);
  static void SetStarStageBranch(int stageIndex, int modeIndex, int stars);
  // The main stage's stars over modes 0 to 2.
  static int GetAllStageStarCount(int stageIndex);

  // ---- mission tiers ----
  static bool IsUnlockSMissionCCC(int stars);
  static bool IsUnlockXMission(int stars);
  // Past stage 39 and at least 3 stars in each of modes 0 to 2.
  static bool IsUnlockSMissionWithStage(int stageIndex);
  static int XMissionUnlock();  // "X_MISSION_UNLOCK", default -1
  static void SetXMissionUnlock(int value);
  // Moves the X-mission threshold to 180 while the target is below 130, else to 130.
  static void CheckXMissionFixBalance();

  // ---- progress flags and the last result ----
  static bool IsNotStrongest();
  static void SetIsNotStrongest(bool value);
  static bool IsIgroneStrongest();
  static void SetIsIgroneStrongest(bool value);
  static bool FisrtCheckStrong();
  static void SetFisrtCheckStrong(bool value);
  static int defeatStageIndex();
  static void SetDefeatStageIndex(int value);
  static int defeatStageMode();
  static void SetDefeatStageMode(int value);

  // ---- fixed rules ----
  // The main stage beside which branch stage `indexBranch` lies: 6 + 5 × indexBranch.
  static int GetStageIndexRootOfBranch(int indexBranch);
  static int GetMaxCountOverDrive() { return 2; }
  // Energy price by stage index alone; `stageLevel` is not used.
  static int GetCostEnergyForPlay(int stageIndex, int stageLevel);
  // Stars that open fortification gate `index`.
  static int GetStarFotificationUnlock(int index);
  static int GetAllStars() { return MAX_ZONE_INDEX * 168 + 159; }

  // ---- start items 0 to 3 ----
  static bool IsItemSelected(int itemIndex);  // "ItemSelected" + index, loaded once
  static const std::array<bool, 4>& GetItemSelected();
  static void SetItemSelected(int itemIndex, bool selected);
  // "ItemCount" + index, default 4 for item 2 and 3 for the others; while the stage target
  // is at most 2 a count below 1 is refilled to that default first.
  static int GetItemCount(int itemIndex);
  static void SetItemCount(int itemIndex, int count);
};
