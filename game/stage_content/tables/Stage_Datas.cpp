#include "game/stage_content/tables/Stage_Datas.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {

constexpr int kItemCount = 4;

struct StageStatics {
  bool isBranch = false;
  int stageCurrent = 0;
  int stageBranchCurrent = 0;
  int modeCurrent = 0;
  int levelCurrent = 0;
  std::optional<int> stageTarget;
  std::optional<int> zoneUnlocked;
  std::array<std::optional<bool>, kItemCount> itemSelected;
};

StageStatics& Statics() { return foundation::RunState<StageStatics>(); }

std::string Indexed(const char* key, int index) { return key + std::to_string(index); }

int DefaultItemCount(int itemIndex) { return itemIndex == 2 ? 4 : 3; }

int StarsUnder(const char* key, int stageIndex, int modeIndex) {
  return PlayerPreferences::GetInt(key + std::to_string(stageIndex) + "_" + std::to_string(modeIndex), 0);
}

}  // namespace

bool& Stage_Datas::IsBranch() { return Statics().isBranch; }
int& Stage_Datas::StageCurrent() { return Statics().stageCurrent; }
int& Stage_Datas::StageBranchCurrent() { return Statics().stageBranchCurrent; }
int& Stage_Datas::ModeCurrent() { return Statics().modeCurrent; }
int& Stage_Datas::LevelCurrent() { return Statics().levelCurrent; }

int Stage_Datas::StageTarget() {
  std::optional<int>& target = Statics().stageTarget;
  if (!target) target = PlayerPreferences::GetInt("StageTarget", 0);
  while (ZoneUnlocked() < MAX_ZONE_INDEX && *target < 10 * ZoneUnlocked()) {
    *target += 1;
    PlayerPreferences::SetInt("StageTarget", *target);
  }
  return *target;
}

void Stage_Datas::SetStageTarget(int value) {
  const int stored = std::min(value, MAX_STAGE_INDEX);
  Statics().stageTarget = stored;
  PlayerPreferences::SetInt("StageTarget", stored);
}

int Stage_Datas::ZoneUnlocked() {
  std::optional<int>& zones = Statics().zoneUnlocked;
  if (!zones) zones = PlayerPreferences::GetInt("ZoneUnlocked", 0);
  return *zones;
}

void Stage_Datas::RefreshDatas() {
  Statics().stageTarget.reset();
  Statics().zoneUnlocked.reset();
}

bool Stage_Datas::IsItemSelected(int itemIndex) {
  std::optional<bool>& selected = Statics().itemSelected.at(itemIndex);
  if (!selected) selected = PlayerPreferences::GetInt(Indexed("ItemSelected", itemIndex), 0) == 1;
  return *selected;
}

void Stage_Datas::SetItemSelected(int itemIndex, bool selected) {
  Statics().itemSelected.at(itemIndex) = selected;
  PlayerPreferences::SetInt(Indexed("ItemSelected", itemIndex), selected ? 1 : 0);
}

int Stage_Datas::GetItemCount(int itemIndex) {
  const std::string key = Indexed("ItemCount", itemIndex);
  const int count = PlayerPreferences::GetInt(key, DefaultItemCount(itemIndex));
  if (StageTarget() <= 2 && count < 1) {
    PlayerPreferences::SetInt(key, DefaultItemCount(itemIndex));
    return DefaultItemCount(itemIndex);
  }
  return count;
}

void Stage_Datas::SetItemCount(int itemIndex, int count) {
  PlayerPreferences::SetInt(Indexed("ItemCount", itemIndex), count);
}

int Stage_Datas::GetStarStageMaster(int stageIndex, int modeIndex) {
  return StarsUnder("StarStageMaster", stageIndex, modeIndex);
}

int Stage_Datas::GetStarStageBranch(int stageIndex, int modeIndex) {
  return StarsUnder("StarStageBranch", stageIndex, modeIndex);
}
