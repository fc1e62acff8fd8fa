/*
 * Moves the player's progress between the device store and one record. GetDatas builds the key
 * tables, reads a value for each key and then applies the owners' overrides; ReplaceDatas writes
 * the record back, repairs the slots and refreshes cached values. The write batch opens before the
 * first write and lives until ReplaceDatas returns, so the repairs and the balance check belong to
 * the same commit.
 */
#include "game/foundation/store/DataStruct.h"

#include <chrono>
#include <cstdio>

#include "engine/core/World.h"
#include "game/foundation/store/DataPrefs.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/store/SlotRepair.h"
#include "game/foundation/store/SnapshotJson.h"

namespace {

// "2024-12-25 21:14:05", local time.
std::string LocalDateTimeText() {
  using namespace std::chrono;
  const auto local = floor<seconds>(engine::World::Current().deviceClock().LocalNow());
  // Rounding down to the day gives local midnight, and the difference from it is the time of day.
  const auto day = floor<days>(local);
  const year_month_day date(day);
  const hh_mm_ss time(local - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

}  // namespace

void DataStruct::GetDatas() {
  // Building this table stores a fresh star count, so it must come before the reads below.
  const IntTable resourceKeys = DataPrefs::GetDictionaryKeyIntResourceDatas();
  const IntTable playerKeys = DataPrefs::GetDictionaryKeyIntPlayerDatas();
  const IntTable intKeys = DataPrefs::GetDictionaryKeyInt();
  const FloatTable floatKeys = DataPrefs::GetDictionaryKeyFloat();
  const TextTable stringKeys = DataPrefs::GetDictionaryKeyString();
  Version = engine::World::Current().app().version;
  VersionProfile = LocalDateTimeText();
  ResourceDatas = ReadStoredValues(resourceKeys);
  PlayerDatas = ReadStoredValues(playerKeys);
  KeyInt = ReadStoredValues(intKeys);
  KeyFloat = ReadStoredValues(floatKeys);
  KeyString = ReadStoredValues(stringKeys);
  const ProgressHooks& hooks = ProgressHooks::Current();
  // Runs after the reads so that an override beats the stored value; it changes the record, not
  // the store.
  for (IntTable* table : {&ResourceDatas, &PlayerDatas, &KeyInt}) hooks.ApplySnapshotOverrides(*table);
  if (!profile) profile.emplace();
  profile->GetDataFromDisk();
}

void DataStruct::ReplaceDatas() const {
  // A restore lands whole or not at all, in one commit.
  const engine::DeviceStoreBatch batch = PlayerPreferences::BatchWrites();
  // Written first so that the snapshot's own tables win on shared keys.
  if (profile) profile->ReplaceDatas();
  PlayerPreferences::SetString("VersionProfile", VersionProfile.value_or(""));
  WriteStoredValues(ResourceDatas);
  WriteStoredValues(PlayerDatas);
  WriteStoredValues(KeyInt);
  WriteStoredValues(KeyFloat);
  WriteStoredValues(KeyString);
  // The repairs need the restored slots and unlock keys, so they follow all the table writes.
  RepairShipSlots();
  RepairDroneSlots();

  const ProgressHooks& hooks = ProgressHooks::Current();
  // Must precede the balance check, which would otherwise judge the amounts cached before the
  // restore.
  GameDatas::RefreshDatas();
  hooks.RefreshStageDatas();
  hooks.RefreshTutorials();
  hooks.RefreshDevices();
  // A record may carry balances no play could reach; the wallet's caps apply to it as to any.
  GameDatas::IsHasCheatResources();
}

template <>
engine::JsonResult<DataStruct> JsonParse::FromJson<DataStruct>(std::string_view json) {
  return ReadSnapshotJson<DataStruct>(json, "snapshot");
}
