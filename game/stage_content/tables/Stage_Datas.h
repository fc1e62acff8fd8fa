#pragma once
// Stage progress: which stage is being played and how, the highest stage open to the
// player, the zones, the start items and the stars won. The "current" fields are set by the
// boards that start a stage and kept across scene changes; the rest lives in the device store.
class Stage_Datas {
 public:
  static constexpr int MAX_STAGE_INDEX = 49;
  static constexpr int MAX_ZONE_INDEX = 4;

  // ---- the stage being played ----
  static bool& IsBranch();
  static int& StageCurrent();        // main stage index
  static int& StageBranchCurrent();  // branch stage index
  static int& ModeCurrent();         // difficulty mode 0, 1 or 2
  static int& LevelCurrent();        // mission level 0, 1 or 2; 0 is the plain level

  // The 0-based index of the highest campaign stage open ("StageTarget", cached). Reading
  // it first raises it, one stage at a time, up to 10 × ZoneUnlocked while zones remain.
  static int StageTarget();
  // Stores min(value, MAX_STAGE_INDEX).
  static void SetStageTarget(int value);
  static int ZoneUnlocked();  // "ZoneUnlocked", cached
  // Forgets the cached StageTarget and ZoneUnlocked.
  static void RefreshDatas();

  static int GetMaxCountOverDrive() { return 2; }

  // ---- start items 0 to 3 ----
  static bool IsItemSelected(int itemIndex);  // "ItemSelected" + index, read once
  static void SetItemSelected(int itemIndex, bool selected);
  // "ItemCount" + index, default 4 for item 2 and 3 for the others; while StageTarget is at
  // most 2 a count below 1 is refilled to that default first.
  static int GetItemCount(int itemIndex);
  static void SetItemCount(int itemIndex, int count);

  // ---- stars won, 0 to 2 ----
  static int GetStarStageMaster(int stageIndex, int modeIndex);
  static int GetStarStageBranch(int stageIndex, int modeIndex);
};
