// The client's own behaviour over the embedded backend: injected faults and how answers
// reach the main thread.
#include <vector>

#include "engine/core/LogLines_test.h"
#include "engine/services/database/ContractFixture.h"

namespace engine::database::testing {
namespace {

// Each test starts from the same small tree, written before any fault is set. The client shares
// faults_ with the test and consults it as each request is submitted, so a fault set later affects
// only the requests that follow.
class DatabaseClient : public ContractTest<EmbeddedStorage> {
 protected:
  void SetUp() override {
    ContractTest::SetUp();
    ClientOptions options;
    options.faults = faults_;
    db_ = &NewClient(options);
    Await(db_->Ref("").SetRawJson(R"({"GameConfig":{"v":1},"Data-Users":{"u1":{"Version":2}}})"));
  }

  std::shared_ptr<FaultInjector> faults_ = std::make_shared<FaultInjector>();
  Client* db_ = nullptr;
};

// The fault sits on Data-Users while the requests go to Data-Users/u1 below it. None comes last,
// so the single write that gets through turns Version from 2 into 3.
TEST_F(DatabaseClient, InjectedFaultsCoverThePathAndBelow) {
  struct Case {
    FaultKind kind;
    TaskStatus read;
    TaskStatus write;
  };
  const Case cases[] = {
      {FaultKind::Fail, TaskStatus::Faulted, TaskStatus::Faulted},
      {FaultKind::Cancel, TaskStatus::Canceled, TaskStatus::Canceled},
      {FaultKind::None, TaskStatus::Finished, TaskStatus::Finished},
  };
  for (const Case& c : cases) {
    faults_->Set("Data-Users", {c.kind});
    EXPECT_EQ(Settle(db_->Ref("Data-Users/u1").Get()).Status(), c.read);
    EXPECT_EQ(Settle(db_->Ref("Data-Users/u1").SetRawJson(R"({"Version":3})")).Status(), c.write);
    EXPECT_EQ(Settle(db_->Ref("GameConfig").Get()).Status(), TaskStatus::Finished);  // a sibling is untouched
  }
  faults_->Clear("Data-Users");
  EXPECT_EQ(ValueAt(*db_, "Data-Users/u1/Version"), 3);  // only the request without a fault wrote
}

// The dropped requests never enter the queue, so the read made after them completes while both
// tasks stay pending.
TEST_F(DatabaseClient, ANeverAnsweredRequestHoldsNothingElseUp) {
  faults_->Set("GameConfig", {FaultKind::NeverAnswer});
  const Task<Snapshot> lost = db_->Ref("GameConfig").Get();
  const Task<void> lostWrite = db_->Ref("GameConfig/v").SetValue(std::int64_t{9});
  EXPECT_EQ(Read(*db_, "Data-Users/u1/Version").Value(), 2);
  faults_->Clear("GameConfig");
  EXPECT_EQ(ValueAt(*db_, "GameConfig/v"), 1);  // the lost write never happened
  EXPECT_FALSE(lost.IsCompleted());
  EXPECT_FALSE(lostWrite.IsCompleted());
}

// The slow read is queued first but is not due for 300 ms, so the worker passes over it and takes
// the fast one.
TEST_F(DatabaseClient, LatencyDelaysOnlyItsPath) {
  faults_->Set("GameConfig", {FaultKind::None, std::chrono::milliseconds(300)});
  const Task<Snapshot> slow = db_->Ref("GameConfig").Get();
  const Task<Snapshot> fast = db_->Ref("Data-Users").Get();
  Await(fast);
  EXPECT_FALSE(slow.IsCompleted());
  EXPECT_EQ(Await(slow).Result().Child("v").Value(), 1);
}

TEST_F(DatabaseClient, ContinuationsRunOnTheMainThreadQueue) {
  std::vector<int> ran;
  const Task<Snapshot> read = db_->Ref("GameConfig").Get();
  read.Then([&](const Task<Snapshot>& done) { ran.push_back(done.Result().Child("v").Value().get<int>()); });
  // Waits for the worker without draining the main thread's queue, which is why the continuation
  // has not run yet on the next line.
  BlockUntilCompleted(read);
  EXPECT_TRUE(ran.empty());
  mainThread_.Drain();
  EXPECT_EQ(ran, (std::vector<int>{1}));

  read.Then([&](const Task<Snapshot>&) { ran.push_back(2); });  // already completed: posted at once
  // Posted does not mean run: even for a completed task the continuation waits for the next Drain.
  EXPECT_EQ(ran.size(), 1u);
  mainThread_.Drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(DatabaseClient, AFaultedTaskHasAnErrorAndNoResult) {
  faults_->Set("GameConfig", {FaultKind::Fail});
  const Task<Snapshot> read = Settle(db_->Ref("GameConfig").Get());
  EXPECT_TRUE(read.IsFaulted());
  EXPECT_EQ(read.Error(), "injected failure");
  // Asking a faulted task for its result is a programming error, so it throws instead of giving an
  // empty snapshot.
  EXPECT_THROW(read.Result(), std::logic_error);
}

TEST_F(DatabaseClient, AnUnopenableFileFaultsEachRequestWithTheReason) {
  const auto directory = std::filesystem::temp_directory_path() / RandomName("game-db-bad-");
  std::filesystem::create_directories(EmbeddedDatabaseFile(directory));  // a directory where the file belongs
  // Neither opening the backend nor building the client throws here; the failure shows up as the
  // fault of the request.
  Client broken(OpenBackend({directory, {}}), mainThread_);
  const Task<Snapshot> read = Settle(broken.Ref("x").Get());
  EXPECT_TRUE(read.IsFaulted());
  EXPECT_NE(read.Error().find("realtime-database.sqlite"), std::string::npos) << read.Error();
  std::filesystem::remove_all(directory);
}

TEST_F(DatabaseClient, RefreshesThatKeepFailingAreSaidOnceWithACount) {
  const auto directory = std::filesystem::temp_directory_path() / RandomName("game-db-bad-");
  std::filesystem::create_directories(EmbeddedDatabaseFile(directory));
  engine::testing::LogLines log;
  {
    Client broken(OpenBackend({directory, {}}), mainThread_);
    // Each listener on a new path queues a refresh, and all five fail: one is logged and the other
    // four are only counted.
    for (const char* path : {"a", "b", "c", "d", "e"}) broken.Ref(path).OnValue([](const Snapshot&) {});
    Settle(broken.Ref("x").Get());  // requests run in order: every refresh has failed by now
    EXPECT_EQ(log.Count("realtime database: cannot refresh synced data: "), 1);
  }
  // Checked after the inner scope, because the count of the repeats is written by the time the
  // client is gone.
  EXPECT_EQ(log.Count("(came 4 more times)"), 1);
  std::filesystem::remove_all(directory);
}

TEST_F(DatabaseClient, RequestsStillWaitingAreCancelledWhenTheClientCloses) {
  // The task is returned out of the scope that destroys the client. Offline, the write can only
  // wait, so the destructor finds it in the queue and cancels it, and the task outlives its
  // client.
  Task<void> waiting = [&] {
    Client closing(OpenBackend(storage_->Settings()), mainThread_);
    closing.GoOffline();
    return closing.Ref("x").SetValue(true);
  }();
  EXPECT_TRUE(waiting.IsCanceled());
}

}  // namespace
}  // namespace engine::database::testing
