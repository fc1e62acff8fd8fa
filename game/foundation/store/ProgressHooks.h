#pragma once
// Most of the player's progress is owned by subsystems built on top of the foundation (stages,
// ships, drones, quests, shops, the backend's profile). The wallet and the cloud snapshot
// here still need some of it, so each owner adds an installer that plugs its live operations
// into the hooks of every run, once, at program start:
//
//   void InstallStageHooks(ProgressHooks& hooks) {
//     hooks.RefreshStageDatas = &Stage_Datas::RefreshDatas;
//     hooks.ProvideInt("StageTarget", &Stage_Datas::StageTarget);
//   }
//   [[maybe_unused]] const bool kStageHooks = ProgressHooks::AddOwner(&InstallStageHooks);
//
// Hooks an owner does not install fall back to the store keys it keeps, read with the defaults
// those keys are documented with (without the repairs and stamps the owner's own accessors
// make), so the foundation works and is tested on its own. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/store/StoreChanges.h"
#include "game/foundation/store/StoreTables.h"

class ProgressHooks {
 public:
  // ---- live defaults of the cloud-save key tables, by store key ----
  // What the key's owner reports for it now, in the key's stored form; its accessor may repair
  // or stamp the store first. A key nobody provides keeps the default of its key table.
  void ProvideInt(std::string key, std::function<int()> value);
  void ProvideFloat(std::string key, std::function<float()> value);
  void ProvideString(std::string key, std::function<std::optional<std::string>()> value);
  int IntDefault(std::string_view key, int tableDefault) const;
  float FloatDefault(std::string_view key, float tableDefault) const;
  std::optional<std::string> StringDefault(std::string_view key, std::optional<std::string> tableDefault) const;

  // ---- values the cloud snapshot carries whatever is stored, by store key ----
  // The owner's value for a key of the integer key tables, put in every snapshot in place of
  // the stored one (the device keeps its own value).
  void OverrideSnapshotInt(std::string key, std::function<int()> value);
  // Replaces the values of the overridden keys that the table holds.
  void ApplySnapshotOverrides(IntTable& values) const;

  // ---- ship hangar ----
  // Every ship id of the catalogue, and the ids of its active ships, in catalogue order.
  std::function<std::vector<int>()> GetListAllIdPlayers;
  std::function<std::vector<int>()> GetListAllIdPlayerActived;
  std::function<bool(int id)> IsPlayerUnlocked;
  std::function<int(int slot)> GetPlayerUsed;
  std::function<void(int slot, int id)> SetPlayerUsed;
  // Refreshes the hangar's cached device inventory after a restore.
  std::function<void()> RefreshDevices;

  // ---- drones and tech lab ----
  std::function<bool(int id)> IsDroneUnlocked;
  std::function<int(int slot)> GetDroneUsed;
  std::function<void(int slot, int id)> SetDroneUsed;
  std::function<int()> NumberTechStats;

  // ---- daily quests ----
  std::function<int()> GetTotalGemSpend;
  std::function<void(int total)> SetTotalGemSpend;
  std::function<void(int questIndex, int value)> OnUpdateQuestValue;

  // ---- stage tables ----
  std::function<int(int stage, int mode)> GetStarStageMaster;
  std::function<int(int stage, int mode)> GetStarStageBranch;
  std::function<void()> RefreshStageDatas;

  // ---- in-stage tutorials ----
  std::function<void()> RefreshTutorials;

  // ---- the backend's public profile: its key lists with their fallbacks ----
  std::function<IntTable()> ProfileResourceKeys;
  std::function<IntTable()> ProfilePlayerKeys;
  std::function<IntTable()> ProfileIntKeys;
  std::function<TextTable()> ProfileStringKeys;

  // Every hook on its fallback, then every owner's installer in the order they were added.
  ProgressHooks();
  // The hooks of the current run, made at its first use: each run (and each test) starts on
  // the fallbacks and the owners' installers.
  static ProgressHooks& Current();

  // ---- owners ----
  using Installer = void (*)(ProgressHooks& hooks);
  // Adds an owner's installer for every run from now on; returns true, for a namespace-scope
  // constant that adds it before main.
  static bool AddOwner(Installer install);

 private:
  engine::StoreKeyMap<std::function<int()>> intDefaults_;
  engine::StoreKeyMap<std::function<float()>> floatDefaults_;
  engine::StoreKeyMap<std::function<std::optional<std::string>()>> stringDefaults_;
  engine::StoreKeyMap<std::function<int()>> snapshotInts_;
};
