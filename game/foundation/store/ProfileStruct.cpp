/*
 * Moves the public profile between the device store, its four tables and JSON. Reading gathers the
 * key lists from the hooks and then looks the keys up; writing back needs no lists, because the
 * tables already hold their keys.
 */
#include "game/foundation/store/ProfileStruct.h"

#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/store/SnapshotJson.h"

void ProfileStruct::GetDataFromDisk() {
  // The key lists first: their fallbacks come from live accessors that may write the store.
  const ProgressHooks& hooks = ProgressHooks::Current();
  const IntTable resourceKeys = hooks.ProfileResourceKeys();
  const IntTable playerKeys = hooks.ProfilePlayerKeys();
  const IntTable intKeys = hooks.ProfileIntKeys();
  const TextTable stringKeys = hooks.ProfileStringKeys();
  // All four lists are complete by now, so these reads see whatever the accessors wrote.
  ResourceDatas = ReadStoredValues(resourceKeys);
  PlayerDatas = ReadStoredValues(playerKeys);
  KeyInt = ReadStoredValues(intKeys);
  KeyString = ReadStoredValues(stringKeys);
}

void ProfileStruct::ReplaceDatas() const {
  WriteStoredValues(ResourceDatas);
  WriteStoredValues(PlayerDatas);
  WriteStoredValues(KeyInt);
  WriteStoredValues(KeyString);
}

template <>
engine::JsonResult<ProfileStruct> JsonParse::FromJson<ProfileStruct>(std::string_view json) {
  return ReadSnapshotJson<ProfileStruct>(json, "profile");
}
