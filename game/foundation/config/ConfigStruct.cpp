/*
 * Carries a configuration record into the device store and from there into the run's GameConfig.
 * ReplaceDatas writes the values to PlayerPreferences and then fills GameConfig by reading them
 * back, so it has to write first.
 */
#include "game/foundation/config/ConfigStruct.h"

#include "game/foundation/config/GameConfig.h"
#include "game/foundation/store/PlayerPreferences.h"

void ConfigStruct::ReplaceDatas() const {
  PlayerPreferences::SetInt("BackupAvailable", BackupAvailable);
  // The store key is spelled differently from the JSON member; the read below must use the same
  // spelling.
  PlayerPreferences::SetInt("RestoreAvaiable", RestoreAvailable);
  PlayerPreferences::SetInt("LastestVersionCode", LastestVersionCode);
  PlayerPreferences::SetString("AllVersionsAreRequiredToUpdate", AllVersionsAreRequiredToUpdate);
  PlayerPreferences::SetString("AllVersionsAreRemindedToUpdate", AllVersionsAreRemindedToUpdate);

  GameConfig& config = GameConfig::Current();
  // From here on LoadGameConfig answers true without reading the node again.
  config.isEmpty = false;
  // Exactly 1 switches it on; 0, 2 or -1 give false.
  config.backupAvailable = PlayerPreferences::GetInt("BackupAvailable", 0) == 1;
  config.restoreAvailable = PlayerPreferences::GetInt("RestoreAvaiable", 0) == 1;
  config.lastestVersionCode = PlayerPreferences::GetInt("LastestVersionCode", 0);
  config.allVersionsAreRequiredToUpdate = PlayerPreferences::GetString("AllVersionsAreRequiredToUpdate", "");
  config.allVersionsAreRemindedToUpdate = PlayerPreferences::GetString("AllVersionsAreRemindedToUpdate", "");
}

void ConfigStruct::SetupDatas() {
  BackupAvailable = 1;
  RestoreAvailable = 1;
  LastestVersionCode = 52;
  AllVersionsAreRequiredToUpdate = "";
  AllVersionsAreRemindedToUpdate = "-1";
}
