/*
 * Builds the key lists of the public profile, each key paired with the value used when the store
 * has none. Four functions fill the tables from the live accessors of the drone, ship, tech,
 * talent and user classes, and a static registration hands their addresses to ProgressHooks before
 * main code asks for a profile. The order in which keys are inserted is the order in which they
 * are later read, so moving a loop changes the profile's layout. DeviceSnapshot wraps the same
 * progress in a DataStruct.
 */
#include "game/online/profile/ProfileDatas.h"

#include <string>

#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/items/Board_Items.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/upgrades/talents/Board_Talents.h"

namespace {

constexpr int kFirstDrone = 20001;
constexpr int kDeviceSlots = 4;
constexpr int kItemStats = 5;
constexpr int kFirstDroid = 101;

// No separator goes between name and number: Key("DroneLevel", 20001) gives "DroneLevel20001".
// Keys with two numbers are joined by hand with "_".
std::string Key(const char* name, int id) { return name + std::to_string(id); }

void AddItemPoints(IntTable& keys, int firstItem, int count) {
  // Ids run from firstItem to firstItem + count - 1, five stats each: first 101 and count 3 give
  // DROPITEMS_POINTS101_0 to DROPITEMS_POINTS103_4, 15 keys.
  for (int item = firstItem; item < firstItem + count; ++item)
    for (int stat = 0; stat < kItemStats; ++stat)
      keys["DROPITEMS_POINTS" + std::to_string(item) + "_" + std::to_string(stat)] = 0;
}

// The hooks receive function addresses, not finished tables, so the accessors are read when a list
// is asked for and not at static initialization.
void InstallProfileKeys(ProgressHooks& hooks) {
  hooks.ProfileResourceKeys = &ProfileDatas::GetDictionaryKeyIntResourceDatas;
  hooks.ProfilePlayerKeys = &ProfileDatas::GetDictionaryKeyIntPlayerDatas;
  hooks.ProfileIntKeys = &ProfileDatas::GetDictionaryKeyInt;
  hooks.ProfileStringKeys = &ProfileDatas::GetDictionaryKeyString;
}
// The value is not read; initializing it is what runs the registration.
[[maybe_unused]] const bool kProfileKeys = ProgressHooks::AddOwner(&InstallProfileKeys);

}  // namespace

IntTable ProfileDatas::GetDictionaryKeyIntResourceDatas() {
  IntTable keys;
  keys["StarCount"] = GameDatas::GetStarCount();
  keys["VipPoints"] = GameDatas::VipPoints();
  return keys;
}

IntTable ProfileDatas::GetDictionaryKeyIntPlayerDatas() {
  IntTable keys;
  keys["StageTarget"] = Stage_Datas::StageTarget();
  keys["Language"] = static_cast<int>(language::LanguageManager::language());
  return keys;
}

IntTable ProfileDatas::GetDictionaryKeyInt() {
  IntTable keys;
  for (int drone = kFirstDrone; drone < kFirstDrone + Drone_Get_Datas::CountDrones; ++drone) {
    keys[Key("DroneUnlocked", drone)] = Drone_Saved_Datas::IsDroneUnlocked(drone) ? 1 : 0;
    keys[Key("DroneLevel", drone)] = Drone_Saved_Datas::GetDroneLevel(drone);
    keys[Key("DroneRank", drone)] = Drone_Saved_Datas::GetDroneRank(drone);
  }
  for (int slot = 0; slot < 2; ++slot) keys[Key("DroneUsed", slot)] = Drone_Saved_Datas::GetDroneUsed(slot);
  // Device keys of all ships come before the unlock, level and rank keys, hence two loops over the
  // same list. With 2 ships the first takes 8 keys and the second 6.
  const std::vector<int>& ships = Player_Get_Datas::GetListAllIdPlayers();
  for (int ship : ships)
    for (int slot = 0; slot < kDeviceSlots; ++slot)
      keys["PLAYER_DEVICE_" + std::to_string(ship) + "_" + std::to_string(slot)] = -1;
  for (int ship : ships) {
    keys[Key("PlayerUnlocked", ship)] = Player_Saved_Datas::IsPlayerUnlocked(ship) ? 1 : 0;
    keys[Key("PLAYER_LEVEL", ship)] = Player_Saved_Datas::GetPlayerLevel(ship);
    keys[Key("PLAYER_RANK", ship)] = Player_Saved_Datas::GetPlayerRank(ship);
  }
  keys["TECHLAB_LV"] = 0;
  keys["AvatarId"] = DataUser::avatarId();
  for (int stat = 0; stat < Tech_Datas::NumberTechStats(); ++stat) {
    keys[Key("PlayerStatPoints", stat)] = Player_Saved_Datas::GetTechStatPoints(stat);
    keys[Key("PlayerStatLevel", stat)] = Player_Saved_Datas::GetTechStatLevel(stat);
    keys[Key("STAT_UNLOCKED", stat)] = Tech_Datas::IsStatUnlocked(stat) ? 1 : 0;
  }
  keys["TALENT_SELECTED"] = Board_Talents::GetTalentIndex();
  for (int slot = 0; slot < 2; ++slot) keys[Key("PlayerUsed", slot)] = Player_Saved_Datas::GetPlayerUsed(slot);
  // Normal items count up from 1 and droids from 101, so normal ids have to stay below 101 or both
  // calls would write the same keys.
  AddItemPoints(keys, 1, Board_Items::NumberItemNormal);
  AddItemPoints(keys, kFirstDroid, Board_Items::NumberDroid);
  return keys;
}

TextTable ProfileDatas::GetDictionaryKeyString() {
  TextTable keys;
  keys["PlayerName"] = DataUser::userName();
  keys["UserID"] = DataUser::userID();
  keys["DATA_DEVICES"] = Device_Saved_Data::strDatas();
  return keys;
}

DataStruct ProfileDatas::DeviceSnapshot() {
  DataStruct snapshot;
  snapshot.GetDatas();
  return snapshot;
}
