/*
 * Builds the hooks of a run: the constructor gives each one a fallback that uses
 * PlayerPreferences, returns a fixed value or does nothing, then lets the installers overwrite
 * them. The installers sit in one process-wide list, while the hooks built from them belong to the
 * run. Values registered by key are functions called anew at each lookup, so they report the
 * owner's present state.
 */
#include "game/foundation/store/ProgressHooks.h"

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressCounts.h"

namespace {

// The number follows the prefix directly: "PlayerUsed" and 0 give "PlayerUsed0".
std::string Key(std::string_view prefix, int index) { return std::string(prefix) + std::to_string(index); }

// The installers are code, fixed before main: one list for the process.
std::vector<ProgressHooks::Installer>& Owners() {
  // Built at the first call, so AddOwner works from namespace-scope constants in whatever order
  // they are initialised.
  static std::vector<ProgressHooks::Installer> owners;
  return owners;
}

template <class Map, class Fallback>
auto Live(const Map& defaults, std::string_view key, Fallback tableDefault) {
  const auto found = defaults.find(key);
  // The provider runs only when its key is asked for, and it may write the store as it does.
  return found == defaults.end() ? tableDefault : found->second();
}

}  // namespace

ProgressHooks::ProgressHooks() {
  GetListAllIdPlayers = [] {
    std::vector<int> ids;
    // With 22 ships from 10001 on, the ids run to 10022.
    for (int i = 0; i < ProgressCounts::CountShips; ++i) ids.push_back(ProgressCounts::FirstShipId + i);
    return ids;
  };
  // This is a copy: an installer that replaces only GetListAllIdPlayers leaves the active list on
  // the fallback.
  GetListAllIdPlayerActived = GetListAllIdPlayers;
  // Ships 10001 and 10002 are always unlocked; others once bought.
  IsPlayerUnlocked = [](int id) { return id <= 10002 || PlayerPreferences::GetInt(Key("PlayerUnlocked", id), 0) == 1; };
  // Both fallback ships, 10001 for slot 0 and 10002 for any other, pass IsPlayerUnlocked above.
  GetPlayerUsed = [](int slot) {
    return PlayerPreferences::GetInt(Key("PlayerUsed", slot), slot == 0 ? 10001 : 10002);
  };
  SetPlayerUsed = [](int slot, int id) { PlayerPreferences::SetInt(Key("PlayerUsed", slot), id); };
  RefreshDevices = [] {};

  // The first drone is always unlocked; so is "no drone" (0).
  IsDroneUnlocked = [](int id) {
    return id <= ProgressCounts::FirstDroneId || PlayerPreferences::GetInt(Key("DroneUnlocked", id), 0) == 1;
  };
  GetDroneUsed = [](int slot) { return PlayerPreferences::GetInt(Key("DroneUsed", slot), 0); };
  SetDroneUsed = [](int slot, int id) { PlayerPreferences::SetInt(Key("DroneUsed", slot), id); };
  NumberTechStats = [] { return ProgressCounts::NumberTechStats; };

  GetTotalGemSpend = [] { return PlayerPreferences::GetInt("TotalGemSpend", 0); };
  SetTotalGemSpend = [](int total) { PlayerPreferences::SetInt("TotalGemSpend", total); };
  OnUpdateQuestValue = [](int, int) {};

  // The returned lambda keeps only a view of the family name, so pass text that outlives the
  // hooks, such as a literal. Stage 3 in mode 1 reads "StarStageMaster3_1".
  const auto stars = [](std::string_view family) {
    return [family](int stage, int mode) {
      return PlayerPreferences::GetInt(std::string(family) + std::to_string(stage) + "_" + std::to_string(mode), 0);
    };
  };
  GetStarStageMaster = stars("StarStageMaster");
  GetStarStageBranch = stars("StarStageBranch");
  RefreshStageDatas = [] {};
  RefreshTutorials = [] {};

  ProfileResourceKeys = [] { return IntTable{}; };
  ProfilePlayerKeys = [] { return IntTable{}; };
  ProfileIntKeys = [] { return IntTable{}; };
  ProfileStringKeys = [] { return TextTable{}; };

  // Runs last so that owners win over the fallbacks; where two set the same hook, the later one
  // stays.
  for (Installer install : Owners()) install(*this);
}

ProgressHooks& ProgressHooks::Current() { return foundation::RunState<ProgressHooks>(); }

bool ProgressHooks::AddOwner(Installer install) {
  Owners().push_back(install);
  return true;
}

void ProgressHooks::ProvideInt(std::string key, std::function<int()> value) {
  // Providing a key again replaces its earlier function.
  intDefaults_[std::move(key)] = std::move(value);
}
void ProgressHooks::ProvideFloat(std::string key, std::function<float()> value) {
  floatDefaults_[std::move(key)] = std::move(value);
}
void ProgressHooks::ProvideString(std::string key, std::function<std::optional<std::string>()> value) {
  stringDefaults_[std::move(key)] = std::move(value);
}

void ProgressHooks::OverrideSnapshotInt(std::string key, std::function<int()> value) {
  snapshotInts_[std::move(key)] = std::move(value);
}

void ProgressHooks::ApplySnapshotOverrides(IntTable& values) const {
  for (const auto& [key, value] : snapshotInts_)
    if (int* held = values.Find(key)) *held = value();
}

int ProgressHooks::IntDefault(std::string_view key, int tableDefault) const {
  return Live(intDefaults_, key, tableDefault);
}
float ProgressHooks::FloatDefault(std::string_view key, float tableDefault) const {
  return Live(floatDefaults_, key, tableDefault);
}
std::optional<std::string> ProgressHooks::StringDefault(std::string_view key,
                                                        std::optional<std::string> tableDefault) const {
  return Live(stringDefaults_, key, std::move(tableDefault));
}
