#pragma once
// The record of the online database node "GameConfig".
#include <string>
#include <tuple>

#include "engine/services/json/JsonField.h"

struct ConfigStruct {
  int BackupAvailable = 0;   // 1: the cloud backup button works
  int RestoreAvailable = 0;  // 1: the cloud restore button works
  int LastestVersionCode = 0;
  std::string AllVersionsAreRequiredToUpdate;  // comma-separated build numbers, -1 for all
  std::string AllVersionsAreRemindedToUpdate;

  // Stores the record in the device store and makes it the configuration in force.
  void ReplaceDatas() const;
  // The values to publish.
  void SetupDatas();

  static constexpr auto JsonFields() {
    return std::tuple{
        engine::JsonField{"BackupAvailable", &ConfigStruct::BackupAvailable},
        engine::JsonField{"RestoreAvailable", &ConfigStruct::RestoreAvailable},
        engine::JsonField{"LastestVersionCode", &ConfigStruct::LastestVersionCode},
        engine::JsonField{"AllVersionsAreRequiredToUpdate", &ConfigStruct::AllVersionsAreRequiredToUpdate},
        engine::JsonField{"AllVersionsAreRemindedToUpdate", &ConfigStruct::AllVersionsAreRemindedToUpdate}};
  }
};
