/*
 * Moves the whole progress between the device store and the account's database node. Both backups
 * end in Upload, the guarded one only after comparing stamps, and Restore reads the record and
 * passes it to ReplaceDevice, which writes the local copy before it touches the store. The
 * device's data version ties them together: an upload sets it to the stamp it sent, and the next
 * guarded backup compares it with the cloud's.
 */
#include "game/online/cloud/CloudSave.h"

#include <fstream>
#include <optional>
#include <utility>

#include "engine/core/World.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"
#include "game/online/profile/ProfileDatas.h"

namespace {

using Snapshot = FirebaseDatabaseManager::Snapshot;

std::string AccountPath(const std::string& uid) { return OnlinePaths::kDataUsers + uid; }

// The restore applies the wallet's caps; a capped balance no longer reads as the record's.
bool TookBackABalance(const DataStruct& record) {
  // If the record holds 9000 gems and the device reads 5000 after the restore, the answer is true.
  // A balance missing from the record is skipped, and one missing on the device falls back to the
  // recorded value and counts as equal.
  for (const char* key : {"Gems", "GCoins", "Energy", "WingCoins", "KeyCount0", "KeyCount1", "KeyCount2"}) {
    const int* recorded = record.ResourceDatas.Find(key);
    if (recorded && PlayerPreferences::GetInt(key, *recorded) != *recorded) return true;
  }
  return false;
}

void Upload(const std::string& uid, const std::function<void(bool)>& done) {
  DataStruct snapshot = ProfileDatas::DeviceSnapshot();
  // Copied from the snapshot being sent, so the version stored on success is the uploaded one even
  // if the device progress changes meanwhile.
  const std::string stamp = snapshot.VersionProfile.value_or("");
  FirebaseDatabaseManager::Instance()->UploadDatabase(AccountPath(uid), JsonParse::ToJson(snapshot),
                                                      [stamp, done](bool saved) {
                                                        if (saved) DataUser::SetDataVersion(stamp);
                                                        done(saved);
                                                      });
}

}  // namespace

namespace CloudSave {

std::filesystem::path LocalCopyPath() { return engine::World::Current().app().persistentDataPath / kLocalCopyFile; }

bool ReplaceDevice(const DataStruct& record) {
  {
    std::ofstream copy(LocalCopyPath(), std::ios::binary | std::ios::trunc);
    copy << JsonParse::ToJson(ProfileDatas::DeviceSnapshot());
    // A file that failed to open or to take the text leaves the stream in a failed state, and
    // flushing brings out buffered write errors, so one test covers all of them. Each replacement
    // overwrites the previous copy.
    if (!copy.flush()) {
      Morvix::Utility::Debug::LogError("The device progress could not be kept: nothing is replaced");
      return false;
    }
  }
  record.ReplaceDatas();
  return true;
}

void Backup(const std::string& uid, std::function<void(bool saved)> done) {
  if (!OnlinePaths::IsAccountKey(uid)) return done(false);
  Upload(uid, done);
}

void BackupGuarded(const std::string& uid, std::function<void(bool saved)> done) {
  if (!OnlinePaths::IsAccountKey(uid)) return done(false);
  FirebaseDatabaseManager::Instance()->DownloadDatabase(
      AccountPath(uid) + "/VersionProfile", [uid, done = std::move(done)](std::optional<Snapshot> version) {
        // Without an answer it is unknown whose save is in the cloud, so nothing is uploaded.
        if (!version) return done(false);
        // An account without a stamp may be written. With "A" on the device and "B" in the cloud
        // the backup is refused, as it is when the stamp is not a string.
        const bool ours =
            !version->Exists() || (version->Value().is_string() &&
                                   version->Value().get<std::string>() == DataUser::dataVersion().value_or(""));
        if (!ours) {
          Morvix::Utility::Debug::Log("The cloud save is newer than this device's: no automatic backup");
          return done(false);
        }
        Upload(uid, done);
      });
}

void Restore(const std::string& uid, std::function<void(Restored result)> done) {
  if (!OnlinePaths::IsAccountKey(uid)) return done(Restored::Failed);
  FirebaseDatabaseManager::Instance()->DownloadDatabase(
      AccountPath(uid), [done = std::move(done)](std::optional<Snapshot> node) {
        if (!node) return done(Restored::Failed);
        if (!node->Exists()) return done(Restored::NoData);
        engine::JsonResult<DataStruct> record = JsonParse::FromJson<DataStruct>(node->RawJson());
        if (!record || !ReplaceDevice(*record.value)) return done(Restored::Failed);
        // Compared only after the replacement, since the caps show in the device's balances and
        // not in the record.
        done(TookBackABalance(*record.value) ? Restored::DoneOverCap : Restored::Done);
      });
}

}  // namespace CloudSave
