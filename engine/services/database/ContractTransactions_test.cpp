// Contract: transactions run first on the synced copy, again on the current value until
// they commit or abort, and stay correct against writers in other clients.
#include <mutex>
#include <vector>

#include "engine/services/database/ContractFixture.h"

namespace engine::database::testing {
namespace {

// Runs once per storage type listed in Storages, so the same expectations bind each of them. The
// base depends on Storage, which is why the tests reach its helpers through this-> and name Seen
// through TestFixture.
template <class Storage>
class DatabaseTransactions : public ContractTest<Storage> {
 protected:
  // Records every value the handler was run on (the handler runs on the worker).
  struct Seen {
    // Taken in Add, which runs on the client's worker; the tests read values directly from inside
    // the handler or once Await has returned.
    std::mutex mutex;
    std::vector<Json> values;
    void Add(const Json& value) {
      std::lock_guard lock(mutex);
      values.push_back(value);
    }
  };
};
TYPED_TEST_SUITE(DatabaseTransactions, Storages, StorageNames);

TransactionOutcome Increment(Json& value) {
  // A missing node arrives as null and becomes 1, so the first increment needs no seeding; 5
  // becomes 6.
  value = value.is_number() ? value.get<int>() + 1 : 1;
  return TransactionOutcome::Commit;
}

TYPED_TEST(DatabaseTransactions, CommitsANewNode) {
  Client& db = this->NewClient();
  const auto result = this->Await(db.Ref("season/seed").RunTransaction([](Json& value) {
                            if (!value.is_object())
                              value = Json::parse(R"({"count":1,"roomList":{"room-000001":{"count":0}}})");
                            return TransactionOutcome::Commit;
                          }))
                          .Result();
  EXPECT_TRUE(result.committed);
  EXPECT_EQ(result.snapshot.Key(), "seed");
  EXPECT_EQ(result.snapshot.RawJson(), R"({"count":1,"roomList":{"room-000001":{"count":0}}})");
  EXPECT_EQ(this->Read(db, "season/seed").RawJson(), result.snapshot.RawJson());
}

TYPED_TEST(DatabaseTransactions, AnAbortCompletesNotCommittedWithoutError) {
  Client& db = this->NewClient();
  this->Await(db.Ref("room/count").SetValue(std::int64_t{20}));
  const auto result = this->Await(db.Ref("room").RunTransaction([](Json& value) {
                            // On a copy that is still null, indexing by key turns the value into
                            // an object, so the line works whether or not the client has seen the
                            // room yet.
                            value["count"] = 21;  // changed, then thrown away
                            return TransactionOutcome::Abort;
                          }))
                          .Result();
  EXPECT_FALSE(result.committed);
  EXPECT_EQ(result.snapshot.RawJson(), R"({"count":20})");
  EXPECT_EQ(this->Read(db, "room").RawJson(), R"({"count":20})");
}

TYPED_TEST(DatabaseTransactions, RunsOnTheSyncedCopyFirstThenOnTheCompetingWrite) {
  Client& db = this->NewClient();
  Client& rival = this->NewClient();
  this->Await(db.Ref("counter").SetValue(std::int64_t{1}));
  db.Ref("counter").KeepSynced(true);
  // Waits until the client holds 1; without it the first run could start from null and seen would
  // not begin with 1.
  this->Await(db.Ref("counter").Get());

  typename TestFixture::Seen seen;
  const auto result = this->Await(db.Ref("counter").RunTransaction([&](Json& value) {
                            seen.Add(value);
                            // The rival writes 5 and is waited for inside the first run only, so 5
                            // is in place before that run can commit. Doing it on each run would
                            // upset every attempt anew.
                            if (seen.values.size() == 1)
                              BlockUntilCompleted(rival.Ref("counter").SetValue(std::int64_t{5}));
                            return Increment(value);
                          }))
                          .Result();

  // The first run turns 1 into 2, which is dropped; the second turns 5 into 6.
  EXPECT_EQ(seen.values, (std::vector<Json>{1, 5}));
  EXPECT_TRUE(result.committed);
  EXPECT_EQ(this->ValueAt(rival, "counter"), 6);
}

TYPED_TEST(DatabaseTransactions, TheLastRunDecides) {
  // Not synced, the first run sees nothing and commits; the current value makes it abort.
  Client& db = this->NewClient();
  this->Await(db.Ref("seed").SetRawJson(R"({"count":1})"));
  typename TestFixture::Seen seen;
  const auto result = this->Await(db.Ref("seed").RunTransaction([&](Json& value) {
                            seen.Add(value);
                            if (!value.is_object()) {
                              value = Json::parse(R"({"count":99})");
                              return TransactionOutcome::Commit;
                            }
                            return TransactionOutcome::Abort;
                          }))
                          .Result();
  // The commit of 99 from the null run is dropped, and the abort on the stored value decides the
  // result.
  EXPECT_EQ(seen.values, (std::vector<Json>{nullptr, Json::parse(R"({"count":1})")}));
  EXPECT_FALSE(result.committed);
  EXPECT_EQ(this->Read(db, "seed").RawJson(), R"({"count":1})");
}

TYPED_TEST(DatabaseTransactions, CompetingClientsLoseNoIncrement) {
  Client& one = this->NewClient();
  Client& two = this->NewClient();
  constexpr int kEach = 25;
  std::vector<Task<TransactionResult>> tasks;
  // Both clients' transactions are started before one is awaited, so they compete for the same
  // node. If one overwrote another's result, the sum would end below 2 * 25 = 50.
  for (int i = 0; i < kEach; ++i) {
    tasks.push_back(one.Ref("rooms/count").RunTransaction(Increment));
    tasks.push_back(two.Ref("rooms/count").RunTransaction(Increment));
  }
  for (const auto& task : tasks) EXPECT_TRUE(this->Await(task).Result().committed);
  EXPECT_EQ(this->ValueAt(one, "rooms/count"), 2 * kEach);
}

TYPED_TEST(DatabaseTransactions, CommittingNullRemovesTheNode) {
  Client& db = this->NewClient();
  this->Await(db.Ref("cache/u1").SetRawJson(R"({"pvpMode":1})"));
  const auto result = this->Await(db.Ref("cache/u1").RunTransaction([](Json& value) {
                            // A committed null is a removal, so the read must find no node rather
                            // than one that holds null.
                            value = nullptr;
                            return TransactionOutcome::Commit;
                          }))
                          .Result();
  EXPECT_TRUE(result.committed);
  EXPECT_FALSE(this->Read(db, "cache/u1").Exists());
}

}  // namespace
}  // namespace engine::database::testing
