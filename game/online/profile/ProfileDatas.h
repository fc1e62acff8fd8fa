#pragma once
// Which store keys the public profile carries, and the value that stands for a key the store
// does not hold: the live value of the key's accessor, computed when the list is made (so a
// star recount or a slot repair is stored before the profile reads the store).
//
//   ResourceDatas  "StarCount", "VipPoints"
//   PlayerDatas    "StageTarget", "Language"
//   KeyInt         per drone "DroneUnlocked"/"DroneLevel"/"DroneRank" + id; "DroneUsed0", "DroneUsed1";
//                  per ship "PLAYER_DEVICE_" + id + "_" + slot (4 slots, -1); per ship
//                  "PlayerUnlocked"/"PLAYER_LEVEL"/"PLAYER_RANK" + id; "TECHLAB_LV"; "AvatarId";
//                  per tech stat "PlayerStatPoints"/"PlayerStatLevel"/"STAT_UNLOCKED" + k;
//                  "TALENT_SELECTED"; "PlayerUsed0", "PlayerUsed1"; per drop item and droid
//                  "DROPITEMS_POINTS" + id + "_" + stat (0)           -- 85 + 7 x ships keys
//   KeyString      "PlayerName", "UserID", "DATA_DEVICES"
#include "game/foundation/store/DataStruct.h"
#include "game/foundation/store/StoreTables.h"

class ProfileDatas {
 public:
  static IntTable GetDictionaryKeyIntResourceDatas();
  static IntTable GetDictionaryKeyIntPlayerDatas();
  static IntTable GetDictionaryKeyInt();
  static TextTable GetDictionaryKeyString();

  // The device's whole progress as a cloud-save record, its profile built on these lists.
  static DataStruct DeviceSnapshot();
};
