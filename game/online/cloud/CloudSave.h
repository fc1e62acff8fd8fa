#pragma once
// The cloud save of the whole progress, at "Data-Users/" + the account id:
//
//   CloudSave::Backup(uid, [](bool saved) { ... });          // a backup the player asked for
//   CloudSave::BackupGuarded(uid, [](bool saved) { ... });   // an automatic one
//   CloudSave::Restore(uid, [](CloudSave::Restored result) { ... });
//
// "VersionProfile" (the time stamp shown as the backup's) changes only after an upload
// succeeded. An automatic backup never overwrites a cloud save made from another device: it
// uploads only when the account has none, or when its "VersionProfile" is the device's.
// Before anything replaces the device progress (a restore, a kept older save), the progress
// is written as a local copy, "progress-before-restore.json" in the data directory; when the
// copy cannot be written nothing is replaced. Answers come once, on the main thread.
#include <filesystem>
#include <functional>
#include <string>

#include "game/foundation/store/DataStruct.h"

namespace CloudSave {

inline constexpr const char* kLocalCopyFile = "progress-before-restore.json";

// DoneOverCap: restored, and a balance of the record above its cap was taken back.
enum class Restored { Done, DoneOverCap, NoData, Failed };

void Backup(const std::string& uid, std::function<void(bool saved)> done);
void BackupGuarded(const std::string& uid, std::function<void(bool saved)> done);
// Reads the account's record and, when there is one, replaces the device progress with it.
void Restore(const std::string& uid, std::function<void(Restored result)> done);

// Keeps the device progress as the local copy, then writes the record into the device store.
bool ReplaceDevice(const DataStruct& record);
std::filesystem::path LocalCopyPath();

}  // namespace CloudSave
