/*
 * Drives FirebaseDatabaseManager against the embedded database of OnlineTestWorld, with faults,
 * delays and a lost network injected. Start issues one request and returns what the caller has
 * heard by the end of the call; Settle runs frames until an answer is in and returns the record
 * again. Comparing the two shows whether an answer came inside the call or in a later frame, and
 * the counter reveals a second one.
 */
#include "game/online/access/FirebaseDatabaseManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

#include "game/online/access/OnlineTestWorld_test.h"

namespace {

using engine::database::Fault;
using engine::database::FaultKind;

enum class Operation { Upload, UploadPlain, Delete, Download };

// One answer as the caller saw it: how often it came, and what it said.
struct Heard {
  int count = 0;
  std::optional<bool> done;
  std::optional<FirebaseDatabaseManager::Snapshot> node;
};

class FirebaseDatabaseManagerTest : public ::testing::Test, public OnlineTestWorld {
 protected:
  Heard Start(Operation operation) {
    // Shared with the callback, so an answer that comes after Start has returned, or after the
    // next Start, still has a record to write to.
    auto heard = std::make_shared<Heard>();
    const auto onWrite = [heard](bool done) { ++heard->count, heard->done = done; };
    switch (operation) {
      case Operation::Upload: manager->UploadDatabase("GameConfig", R"({"BackupAvailable":true})", onWrite); break;
      case Operation::UploadPlain: manager->UploadDatabaseObj("GameConfig/BackupAvailable", true, onWrite); break;
      case Operation::Delete: manager->DeleteDatabase("GameConfig", onWrite); break;
      case Operation::Download:
        manager->DownloadDatabase("GameConfig", [heard](std::optional<FirebaseDatabaseManager::Snapshot> node) {
          ++heard->count, heard->node = std::move(node);
        });
        break;
    }
    pending = heard;
    return *heard;
  }
  // RunUntil adds a few frames after the condition holds, so a second answer would be counted too.
  Heard Settle() {
    RunUntil([this] { return pending->count > 0; });
    return *pending;
  }

  // The world is a base class and so is built before this member; its services are in place when
  // Instance() is called here.
  FirebaseDatabaseManager* manager = FirebaseDatabaseManager::Instance();
  std::shared_ptr<Heard> pending;
};

TEST_F(FirebaseDatabaseManagerTest, EveryRequestAnswersOnceInALaterFrame) {
  // For Download, true means that a snapshot came, even one without value: an earlier row has
  // deleted the node. UploadPlain writes below GameConfig, so its faulted rows also need the fault
  // to reach child paths.
  const struct {
    Operation operation;
    FaultKind fault;
    bool answersValue;  // true, or a snapshot
  } cases[] = {
      {Operation::Upload, FaultKind::None, true},
      {Operation::Upload, FaultKind::Fail, false},
      {Operation::Upload, FaultKind::Cancel, false},
      {Operation::Upload, FaultKind::NeverAnswer, false},
      {Operation::UploadPlain, FaultKind::None, true},
      {Operation::UploadPlain, FaultKind::Cancel, false},
      {Operation::UploadPlain, FaultKind::NeverAnswer, false},
      {Operation::Delete, FaultKind::None, true},
      {Operation::Delete, FaultKind::Fail, false},
      {Operation::Delete, FaultKind::Cancel, false},
      {Operation::Delete, FaultKind::NeverAnswer, false},
      {Operation::Download, FaultKind::None, true},
      {Operation::Download, FaultKind::Fail, false},
      {Operation::Download, FaultKind::Cancel, false},
      {Operation::Download, FaultKind::NeverAnswer, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "operation " << static_cast<int>(c.operation) << ", fault "
                                    << static_cast<int>(c.fault));
    faults->Set("GameConfig", Fault{c.fault});
    // Headless frames run faster than real time: only the silent request may meet the time-out.
    manager->timeOutSeconds = c.fault == FaultKind::NeverAnswer ? 0.2f : 1000.0f;
    EXPECT_EQ(Start(c.operation).count, 0);  // never inside the call while online
    const Heard heard = Settle();
    EXPECT_EQ(heard.count, 1);
    if (c.operation == Operation::Download) EXPECT_EQ(heard.node.has_value(), c.answersValue);
    else EXPECT_EQ(heard.done, c.answersValue);
  }
}

TEST_F(FirebaseDatabaseManagerTest, WithoutNetworkAnswersInsideTheCall) {
  reachability->SetForced(engine::Reachability::NotReachable);
  // Start's own copy is checked without Settle, so no frame has run yet.
  EXPECT_EQ(Start(Operation::Upload).done, false);
  const Heard read = Start(Operation::Download);
  EXPECT_EQ(read.count, 1);
  EXPECT_FALSE(read.node.has_value());
}

TEST_F(FirebaseDatabaseManagerTest, ALateCompletionAfterTheTimeOutIsDropped) {
  manager->timeOutSeconds = 0.1f;
  // The time-out answers false at 0.1 s, while the completion is due at 0.3 s. The sleep carries
  // real time past it, and the frames of the second Settle give it the chance to be delivered; the
  // count must stay 1.
  faults->Set("GameConfig", Fault{FaultKind::None, std::chrono::milliseconds(300)});
  Start(Operation::Upload);
  EXPECT_EQ(Settle().done, false);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_EQ(Settle().count, 1);
}

TEST_F(FirebaseDatabaseManagerTest, AMissingNodeIsASnapshotWithoutValue) {
  Start(Operation::Download);
  const Heard heard = Settle();
  ASSERT_TRUE(heard.node.has_value());
  EXPECT_FALSE(heard.node->Exists());
  EXPECT_EQ(FirebaseDatabaseManager::Instance(), manager);
}

TEST_F(FirebaseDatabaseManagerTest, ARankQueryKeepsTheChildrenWithTheHighestValues) {
  std::string room = "{";
  // 31 is prime, so i * 7 % 31 gives each of 1 to 30 once, out of key order: p1 has 7, p5 has 4.
  // Ordering by key instead of score would return other children.
  for (int i = 1; i <= 30; ++i)
    room += (i > 1 ? "," : "") + ("\"p" + std::to_string(i) + "\":{\"score\":") + std::to_string(i * 7 % 31) + "}";
  Put("room", room + "}");
  std::optional<FirebaseDatabaseManager::Snapshot> answer;
  manager->DownloadDatabaseQueryRank(
      "room", "score", 20, [&](std::optional<FirebaseDatabaseManager::Snapshot> node) { answer = std::move(node); });
  RunUntil([&] { return answer.has_value(); });
  ASSERT_TRUE(answer && answer->Exists());
  std::vector<int> scores;
  for (const auto& [key, child] : answer->Value().items()) scores.push_back(child.at("score").get<int>());
  // Sorted because the answer's items need not come in score order.
  std::sort(scores.begin(), scores.end());
  std::vector<int> highest(20);
  std::iota(highest.begin(), highest.end(), 11);  // the scores are 1 to 30, each once
  EXPECT_EQ(scores, highest);
}

}  // namespace
