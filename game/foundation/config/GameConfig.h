#pragma once
// The online configuration in force for this run: the cloud backup and restore switches and
// the version numbers of the update check. Every run starts from these defaults, whatever the
// store holds, until a configuration record is applied (ConfigStruct::ReplaceDatas).
#include <string>

struct GameConfig {
  int versionCode = 236;  // this build's number
  bool isEmpty = true;    // no configuration applied yet in this run
  bool backupAvailable = false;
  bool restoreAvailable = false;
  int lastestVersionCode = 0;
  // Comma-separated build numbers; -1 stands for every build.
  std::string allVersionsAreRequiredToUpdate;
  std::string allVersionsAreRemindedToUpdate;
  // A compensation gift of GemCode gems, granted once per build by the home board; nothing
  // switches it on in this version.
  bool hasGiftCode = false;
  int GemCode = 300;

  static GameConfig& Current();
};
