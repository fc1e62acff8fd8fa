/*
 * Checks backup and restore of a player's progress against the records of the fixture's online
 * test world. The helpers start an asynchronous call, run the world until the callback has filled
 * an optional, and hand the answer back, so each test reads as a plain sequence. The tests set
 * local progress through GameDatas, read or replace the stored record under Data-Users, and follow
 * the version stamp that DataUser and the record share after a backup.
 */
#include "game/online/cloud/CloudSave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/online/access/OnlineTestWorld_test.h"

namespace {

using engine::database::Fault;
using engine::database::FaultKind;

constexpr const char* kUid = "pilot_7";

class CloudSaveTest : public ::testing::Test {
 protected:
  // A backup that never answered counts as false, just like a refused one, because the optional is
  // then still empty.
  bool Backup(bool guarded = false) {
    std::optional<bool> saved;
    (guarded ? CloudSave::BackupGuarded : CloudSave::Backup)(kUid, [&](bool done) { saved = done; });
    online.RunUntil([&] { return saved.has_value(); });
    return saved.value_or(false);
  }
  // An unanswered restore stays nullopt, which equals none of the outcomes the tests expect.
  std::optional<CloudSave::Restored> Restore(const std::string& uid = kUid) {
    std::optional<CloudSave::Restored> result;
    CloudSave::Restore(uid, [&](CloudSave::Restored r) { result = r; });
    online.RunUntil([&] { return result.has_value(); });
    return result;
  }
  std::string Stored(const std::string& path) { return online.Stored(path); }
  static std::string LocalCopy() {
    std::ifstream in(CloudSave::LocalCopyPath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  OnlineTestWorld online;
};

TEST_F(CloudSaveTest, ABackupRestoresLaterAndTheReplacedProgressIsKeptAsALocalCopy) {
  GameDatas::SetGems(1234);
  ASSERT_TRUE(Backup());
  const std::string stamp = DataUser::dataVersion().value_or("");
  EXPECT_FALSE(stamp.empty());
  // Stored returns JSON text, so the stamp has to be compared with quotes around it.
  EXPECT_EQ(Stored(std::string("Data-Users/") + kUid + "/VersionProfile"), "\"" + stamp + "\"");
  EXPECT_NE(Stored(std::string("Data-Users/") + kUid + "/profile/KeyInt"), "null");

  GameDatas::SetGems(7);
  EXPECT_EQ(Restore(), CloudSave::Restored::Done);
  EXPECT_EQ(GameDatas::Gems(), 1234);
  EXPECT_NE(LocalCopy().find("\"Gems\":7"), std::string::npos) << "the progress the restore replaced";

  // An amount over the cap does not stop the restore: it answers DoneOverCap and the gems end at
  // 0, not at a clamped amount.
  online.Put(std::string("Data-Users/") + kUid + "/ResourceDatas/Gems", "100000000");
  EXPECT_EQ(Restore(), CloudSave::Restored::DoneOverCap);
  EXPECT_EQ(GameDatas::Gems(), 0);
}

TEST_F(CloudSaveTest, AFailedUploadLeavesTheBackupStampAlone) {
  DataUser::SetDataVersion("before");
  online.faults->Set("Data-Users", Fault{FaultKind::Fail});
  EXPECT_FALSE(Backup());
  EXPECT_EQ(DataUser::dataVersion(), "before");
}

TEST_F(CloudSaveTest, AnAutomaticBackupNeverOverwritesAnotherDevicesSave) {
  struct Case {
    const char* name;
    const char* cloud;  // the stored record, or none
    bool uploads;
  };
  const Case cases[] = {
      {"no cloud save yet", nullptr, true},
      {"the cloud save is this device's", R"({"VersionProfile":"mine","ResourceDatas":{"Gems":1}})", true},
      {"the cloud save came from elsewhere", R"({"VersionProfile":"theirs","ResourceDatas":{"Gems":1}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Put replaces the whole record, so no case inherits gems or a stamp from the one before it.
    online.Put(std::string("Data-Users/") + kUid, c.cloud ? c.cloud : "null");
    DataUser::SetDataVersion("mine");
    GameDatas::SetGems(99);
    EXPECT_EQ(Backup(true), c.uploads);
    const std::string gems = Stored(std::string("Data-Users/") + kUid + "/ResourceDatas/Gems");
    // 99 is the local amount and proves an upload; where the stamps "mine" and "theirs" differ,
    // the stored 1 must survive.
    EXPECT_EQ(gems, c.uploads ? "99" : "1");
  }
}

TEST_F(CloudSaveTest, ARestoreWithoutARecordChangesNothing) {
  GameDatas::SetGems(55);
  EXPECT_EQ(Restore(), CloudSave::Restored::NoData);
  // A record exists from here on, so the next Failed comes from the lost network and not from
  // missing data.
  online.Put(std::string("Data-Users/") + kUid, R"({"ResourceDatas":{"Gems":1}})");
  online.reachability->SetForced(engine::Reachability::NotReachable);
  EXPECT_EQ(Restore(), CloudSave::Restored::Failed);
  online.reachability->SetForced(engine::Reachability::ViaLocalArea);
  EXPECT_EQ(Restore("../other"), CloudSave::Restored::Failed);
  EXPECT_EQ(GameDatas::Gems(), 55);
  EXPECT_FALSE(std::filesystem::exists(CloudSave::LocalCopyPath()));
}

}  // namespace
