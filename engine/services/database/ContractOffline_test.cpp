// Contract: offline, synced reads answer from the client's copy; everything else waits
// for the connection and then runs in the order it was asked.
#include "engine/services/database/ContractFixture.h"

namespace engine::database::testing {
namespace {

// Runs each scenario against every storage type, taking one client offline and back through
// GoOffline and GoOnline. Where a second client takes part, it stays connected to the same
// database, either to read what was really stored or to make changes the first client cannot see
// yet.
template <class Storage>
class DatabaseOffline : public ContractTest<Storage> {};
TYPED_TEST_SUITE(DatabaseOffline, Storages, StorageNames);

TYPED_TEST(DatabaseOffline, SyncedReadsAnswerFromTheCopy) {
  Client& db = this->NewClient();
  this->Await(db.Ref("").SetRawJson(R"({"GameConfig":{"BackupAvailable":1},"other":2})"));
  db.Ref("GameConfig").KeepSynced(true);
  // Waits for one read while still connected, so that the copy can be filled before the connection
  // goes.
  this->Await(db.Ref("GameConfig").Get());

  db.GoOffline();
  EXPECT_FALSE(db.IsOnline());
  EXPECT_EQ(this->Read(db, "GameConfig/BackupAvailable").Value(), 1);
  const Task<Snapshot> unsynced = db.Ref("other").Get();
  // Awaiting this check pumps the main-thread queue, so the unsynced read had its chance to
  // complete before the next line finds it still waiting.
  EXPECT_EQ(this->Await(db.CheckDependencies()).Result(), DependencyStatus::Available);
  EXPECT_FALSE(unsynced.IsCompleted());

  db.GoOnline();
  EXPECT_EQ(this->Await(unsynced).Result().Value(), 2);
}

TYPED_TEST(DatabaseOffline, WritesWaitAndRunInOrderWhenBackOnline) {
  Client& db = this->NewClient();
  Client& observer = this->NewClient();
  this->Await(db.Ref("save").SetValue(std::int64_t{1}));
  db.Ref("save").KeepSynced(true);
  this->Await(db.Ref("save").Get());

  db.GoOffline();
  const Task<void> first = db.Ref("save").SetValue(std::int64_t{2});
  // The node is synced, yet this read may not answer 1 from the copy: a write of 2 is queued ahead
  // of it, and it must see that, not the 3 queued after it.
  const Task<Snapshot> readBehindWrite = db.Ref("save").Get();
  const Task<void> second = db.Ref("save").SetValue(std::int64_t{3});
  const Task<TransactionResult> transaction = db.Ref("count").RunTransaction([](Json& value) {
    value = 7;
    return TransactionOutcome::Commit;
  });
  // The condition holds at once, so this only drains the queue a single time, letting completions
  // already posted show up.
  EXPECT_TRUE(this->PumpUntil([] { return true; }));
  EXPECT_FALSE(first.IsCompleted() || readBehindWrite.IsCompleted() || second.IsCompleted() ||
               transaction.IsCompleted());
  EXPECT_EQ(this->ValueAt(observer, "save"), 1);

  db.GoOnline();
  this->Await(second);
  EXPECT_EQ(this->Await(readBehindWrite).Result().Value(), 2);
  EXPECT_TRUE(this->Await(transaction).Result().committed);
  EXPECT_EQ(this->ValueAt(observer, "save"), 3);
  EXPECT_EQ(this->ValueAt(observer, "count"), 7);
}

TYPED_TEST(DatabaseOffline, ListenersCatchUpOnReconnect) {
  Client& db = this->NewClient();
  Client& other = this->NewClient();
  std::vector<Json> heard;
  db.Ref("room/start").OnValue([&](const Snapshot& snapshot) { heard.push_back(snapshot.Value()); });
  // The first event is the missing node's null. It has to be heard before going offline, so that
  // the second one can only be the change made meanwhile.
  ASSERT_TRUE(this->PumpUntil([&] { return heard.size() == 1; }));

  db.GoOffline();
  this->Await(other.Ref("room/start").SetValue(true));
  db.GoOnline();
  ASSERT_TRUE(this->PumpUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard.back(), true);
}

}  // namespace
}  // namespace engine::database::testing
