/*
 * Holds the current stage selection in per-run state and the lasting progress in the preference
 * store. The stage target, unlocked zones and item selection are cached on first read, and their
 * setters write cache and store together. After the store changes by another route, `RefreshDatas`
 * must run so that the next reads load the new values. The unlock rules read the stored target
 * directly, because the public reader can move it forward.
 */
#include "game/stage_content/tables/Stage_Datas.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressCounts.h"
#include "game/foundation/store/ProgressHooks.h"

namespace {

// The modes are indexed 0 to 2 in the star keys, so the star loops add or test three entries per
// stage.
constexpr int kModes = 3;

struct StageStatics {
  bool isBranch = false;
  int stageCurrent = 0;
  int stageBranchCurrent = 0;
  int modeCurrent = 0;
  int levelCurrent = 0;
  bool isContinue = false;
  bool isReplay = false;
  // From here on an empty optional means not read yet, which keeps it distinct from a stored 0 or
  // false.
  std::optional<int> stageTarget;
  std::optional<int> zoneUnlocked;
  std::optional<std::array<bool, 4>> itemSelected;
};

StageStatics& Statics() { return foundation::RunState<StageStatics>(); }

std::string Indexed(const char* key, int index) { return key + std::to_string(index); }

std::string StarKey(const char* key, int stageIndex, int modeIndex) {
  // The underscore keeps keys apart: without it, stage 1 mode 11 and stage 11 mode 1 would both
  // end in 111.
  return key + std::to_string(stageIndex) + "_" + std::to_string(modeIndex);
}

// Flags are true only when the stored value is exactly 1.
bool GetFlag(const char* key, int valueDefault) { return PlayerPreferences::GetInt(key, valueDefault) == 1; }
void SetFlag(const char* key, bool value) { PlayerPreferences::SetInt(key, value ? 1 : 0); }

// Used when the store has no count, and again for the early refill in `GetItemCount`.
int DefaultItemCount(int itemIndex) { return itemIndex == 2 ? 4 : 3; }

// The stage target as cached, without the climb a read of StageTarget makes: what the
// rules below compare with, so that refreshing a board never walks the target up.
int StoredStageTarget() {
  std::optional<int>& target = Statics().stageTarget;
  if (!target) target = PlayerPreferences::GetInt("StageTarget", 0);
  return *target;
}

std::array<bool, 4>& ItemSelection() {
  std::optional<std::array<bool, 4>>& selected = Statics().itemSelected;
  if (!selected) {
    // Creates the array with all four flags false, so the loop has elements to assign to.
    selected.emplace();
    for (int i = 0; i < 4; ++i) (*selected)[i] = GetFlag(Indexed("ItemSelected", i).c_str(), 0);
  }
  return *selected;
}

// The cloud snapshot records the stage progress as these readers answer it, and a restore
// makes their caches read the store again.
void InstallProgressHooks(ProgressHooks& hooks) {
  hooks.GetStarStageMaster = &Stage_Datas::GetStarStageMaster;
  hooks.GetStarStageBranch = &Stage_Datas::GetStarStageBranch;
  hooks.RefreshStageDatas = &Stage_Datas::RefreshDatas;
  hooks.ProvideInt("StageTarget", &Stage_Datas::StageTarget);
  hooks.ProvideInt("ZoneUnlocked", &Stage_Datas::ZoneUnlocked);
  hooks.ProvideInt("X_MISSION_UNLOCK", &Stage_Datas::XMissionUnlock);
  for (int item = 0; item < ProgressCounts::StartItems; ++item) {
    // Captures `item` by value, since the reader may be called after the loop has ended.
    hooks.ProvideInt(Indexed("ItemCount", item), [item] { return Stage_Datas::GetItemCount(item); });
  }
}
// The initializer is what matters: it registers the hooks during static initialization, without
// any call from elsewhere. The constant itself is not read.
[[maybe_unused]] const bool kProgressHooks = ProgressHooks::AddOwner(&InstallProgressHooks);

}  // namespace

bool& Stage_Datas::IsBranch() { return Statics().isBranch; }
int& Stage_Datas::StageCurrent() { return Statics().stageCurrent; }
int& Stage_Datas::StageBranchCurrent() { return Statics().stageBranchCurrent; }
int& Stage_Datas::ModeCurrent() { return Statics().modeCurrent; }
int& Stage_Datas::LevelCurrent() { return Statics().levelCurrent; }
bool& Stage_Datas::IsContinue() { return Statics().isContinue; }
bool& Stage_Datas::IsReplay() { return Statics().isReplay; }

int Stage_Datas::StageTarget() {
  const int target = StoredStageTarget();
  const int zones = ZoneUnlocked();
  // Each read climbs at most one step while the target lags behind the unlocked zones. With 3
  // zones and a target of 12 it stores and returns 13, and later reads go on up to 30. At
  // `MAX_ZONE_INDEX` or above the climb stops.
  if (zones < MAX_ZONE_INDEX && target < zones * 10) SetStageTarget(target + 1);
  // Reads the cache again because the line above may have changed it. It is filled by now, since
  // `StoredStageTarget` ran first.
  return *Statics().stageTarget;
}

void Stage_Datas::SetStageTarget(int value) {
  // Caps the value before both writes, so cache and store agree. There is no lower bound.
  const int stored = std::min(value, MAX_STAGE_INDEX);
  Statics().stageTarget = stored;
  PlayerPreferences::SetInt("StageTarget", stored);
}

int Stage_Datas::ZoneUnlocked() {
  std::optional<int>& zones = Statics().zoneUnlocked;
  if (!zones) zones = PlayerPreferences::GetInt("ZoneUnlocked", 0);
  return *zones;
}

void Stage_Datas::SetZoneUnlocked(int value) {
  Statics().zoneUnlocked = value;
  PlayerPreferences::SetInt("ZoneUnlocked", value);
}

void Stage_Datas::RefreshDatas() {
  // Only drops the caches; the store is untouched, and the current stage, mode and flags of the
  // run stay as they are.
  Statics().stageTarget.reset();
  Statics().zoneUnlocked.reset();
  Statics().itemSelected.reset();
}

int Stage_Datas::GetStarStageMaster(int stageIndex, int modeIndex) {
  return PlayerPreferences::GetInt(StarKey("StarStageMaster", stageIndex, modeIndex), 0);
}

void Stage_Datas::SetStarStageMaster(int stageIndex, int modeIndex, int stars) {
  PlayerPreferences::SetInt(StarKey("StarStageMaster", stageIndex, modeIndex), stars);
}

int Stage_Datas::GetStarStageBranch(int stageIndex, int modeIndex) {
  return PlayerPreferences::GetInt(StarKey("StarStageBranch", stageIndex, modeIndex), 0);
}

void Stage_Datas::SetStarStageBranch(int stageIndex, int modeIndex, int stars) {
  PlayerPreferences::SetInt(StarKey("StarStageBranch", stageIndex, modeIndex), stars);
}

int Stage_Datas::GetAllStageStarCount(int stageIndex) {
  int stars = 0;
  for (int mode = 0; mode < kModes; ++mode) stars += GetStarStageMaster(stageIndex, mode);
  return stars;
}

// Both conditions are needed: 9 stars with a target of 39 stays locked, and 40 opens it.
bool Stage_Datas::IsUnlockSMissionCCC(int stars) { return stars >= 9 && StoredStageTarget() > 39; }

// The threshold reads as -1 until one has been stored, so until then any target from 0 up passes
// and the stars decide.
bool Stage_Datas::IsUnlockXMission(int stars) { return stars >= 12 && StoredStageTarget() >= XMissionUnlock(); }

bool Stage_Datas::IsUnlockSMissionWithStage(int stageIndex) {
  if (StoredStageTarget() <= 39) return false;
  // Needs 3 stars in each mode, not a total of 9, so a higher value in one mode cannot make up for
  // a lower one in another.
  for (int mode = 0; mode < kModes; ++mode)
    if (GetStarStageMaster(stageIndex, mode) < 3) return false;
  return true;
}

int Stage_Datas::XMissionUnlock() { return PlayerPreferences::GetInt("X_MISSION_UNLOCK", -1); }
void Stage_Datas::SetXMissionUnlock(int value) { PlayerPreferences::SetInt("X_MISSION_UNLOCK", value); }

void Stage_Datas::CheckXMissionFixBalance() {
  const int unlock = XMissionUnlock();
  // 180 is final here. A player with target 100 gets 180 and keeps it after passing 130, while one
  // first checked at target 150 gets 130.
  if (unlock == 180) return;
  if (StoredStageTarget() < 130) {
    SetXMissionUnlock(180);
  } else if (unlock != 130) {
    SetXMissionUnlock(130);
  }
}

// This flag defaults to true when nothing is stored, unlike the two below it.
bool Stage_Datas::IsNotStrongest() { return GetFlag("IsNotStrongest", 1); }
void Stage_Datas::SetIsNotStrongest(bool value) { SetFlag("IsNotStrongest", value); }
bool Stage_Datas::IsIgroneStrongest() { return GetFlag("IsIgroneStrongest", 0); }
void Stage_Datas::SetIsIgroneStrongest(bool value) { SetFlag("IsIgroneStrongest", value); }
bool Stage_Datas::FisrtCheckStrong() { return GetFlag("FisrtCheckStrong", 0); }
void Stage_Datas::SetFisrtCheckStrong(bool value) { SetFlag("FisrtCheckStrong", value); }
int Stage_Datas::defeatStageIndex() { return PlayerPreferences::GetInt("DefeatStageIndex", 0); }
void Stage_Datas::SetDefeatStageIndex(int value) { PlayerPreferences::SetInt("DefeatStageIndex", value); }
int Stage_Datas::defeatStageMode() { return PlayerPreferences::GetInt("DefeatStageMode", 0); }
void Stage_Datas::SetDefeatStageMode(int value) { PlayerPreferences::SetInt("DefeatStageMode", value); }

// Branches hang off every fifth stage from index 6: branch 0 gives 6, branch 1 gives 11, branch 2
// gives 16.
int Stage_Datas::GetStageIndexRootOfBranch(int indexBranch) { return 6 + 5 * indexBranch; }

int Stage_Datas::GetCostEnergyForPlay(int stageIndex, int /*stageLevel*/) {
  struct Band {
    int below, cost;
  };
  static constexpr Band kBands[] = {{5, 5}, {15, 6}, {31, 8}, {41, 9}, {51, 10}, {61, 11}};
  // The first band whose limit lies above the stage wins, so the limits must stay in ascending
  // order. Stage 4 costs 5, stage 5 costs 6, and from stage 61 on the cost is 12.
  for (const Band& band : kBands)
    if (stageIndex < band.below) return band.cost;
  return 12;
}

int Stage_Datas::GetStarFotificationUnlock(int index) {
  static constexpr std::array<int, 19> kGates = {10,   30,   80,   125,  200,  300,  400,  500,  650, 900,
                                                 1100, 1300, 1500, 1650, 1800, 2100, 2200, 2350, 2550};
  if (index >= 0 && index < static_cast<int>(kGates.size())) return kGates[index];
  // Past the table the gates grow by 168 per index: index 18 is the last entry, 2550, and index 19
  // gives 3350.
  return 168 * index + 158;
}

// `at` throws for an index outside 0 to 3.
bool Stage_Datas::IsItemSelected(int itemIndex) { return ItemSelection().at(itemIndex); }

const std::array<bool, 4>& Stage_Datas::GetItemSelected() { return ItemSelection(); }

void Stage_Datas::SetItemSelected(int itemIndex, bool selected) {
  // Comes before the store write, so an index out of range throws and leaves no stray key behind.
  ItemSelection().at(itemIndex) = selected;
  SetFlag(Indexed("ItemSelected", itemIndex).c_str(), selected);
}

int Stage_Datas::GetItemCount(int itemIndex) {
  const std::string key = Indexed("ItemCount", itemIndex);
  const int fallback = DefaultItemCount(itemIndex);
  // While the target is at most 2, an item that has run out is refilled to its default, and the
  // refill is stored. From target 3 on, a count of 0 stays 0.
  if (StoredStageTarget() <= 2 && PlayerPreferences::GetInt(key, fallback) < 1)
    PlayerPreferences::SetInt(key, fallback);
  return PlayerPreferences::GetInt(key, fallback);
}

void Stage_Datas::SetItemCount(int itemIndex, int count) {
  // Stores the count as given. A 0 set while the target is at most 2 lasts only until the next
  // `GetItemCount`.
  PlayerPreferences::SetInt(Indexed("ItemCount", itemIndex), count);
}
