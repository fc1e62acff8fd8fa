/*
 * Runs CheckBanStatus against a test database and checks that a stored ban, no ban and a failed
 * read stay distinct.
 */
#include "game/online/access/BanAccount.h"

#include <gtest/gtest.h>

#include "game/online/access/OnlineTestWorld_test.h"

namespace {

class CheckBanStatusTest : public ::testing::Test, public OnlineTestWorld {
 protected:
  struct Answer {
    int count = 0;
    bool success = false;
    std::optional<BanAccount> ban;
  };
  Answer Check(const std::string& id) {
    // Shared with the callback, so an answer that comes after Check has returned still has
    // somewhere to write.
    auto answer = std::make_shared<Answer>();
    CheckBanStatus(id, [answer](bool success, std::optional<BanAccount> ban) {
      ++answer->count, answer->success = success, answer->ban = ban;
    });
    RunUntil([answer] { return answer->count > 0; });
    return *answer;
  }
};

TEST_F(CheckBanStatusTest, AnswersTheStoredBanNoBanOrAFailure) {
  // The order matters: the cases share one database and the key "u1", so the row with nothing
  // stored has to come before the first Put. The row of zeros expects a record that is present yet
  // blocks nothing, and the plain string expects a failed read.
  const struct {
    const char* stored;  // nullptr: nothing stored
    bool success;
    bool banned;
    bool blocksArena, blocksRanks, blocksBackup;
  } cases[] = {
      {nullptr, true, false, false, false, false},
      {R"({"LockArenaMode":1,"LockBackupAndRestore":0,"LockRankMode":0})", true, true, true, false, false},
      {R"({"LockBackupAndRestore":1})", true, true, true, true, true},
      {R"({"LockArenaMode":0,"LockBackupAndRestore":0,"LockRankMode":0})", true, true, false, false, false},
      {R"("banned")", false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
    if (c.stored) Put("ban-accounts/u1", c.stored);
    const Answer answer = Check("u1");
    EXPECT_EQ(answer.count, 1);
    EXPECT_EQ(answer.success, c.success);
    ASSERT_EQ(answer.ban.has_value(), c.banned);
    if (!answer.ban) continue;
    EXPECT_EQ(answer.ban->BlocksArena(), c.blocksArena);
    EXPECT_EQ(answer.ban->BlocksRanks(), c.blocksRanks);
    EXPECT_EQ(answer.ban->BlocksBackup(), c.blocksBackup);
  }
}

TEST_F(CheckBanStatusTest, AnIdThatCannotBeAKeyOrAFailedReadIsNoAnswerOfNoBan) {
  // Joined to the path, this id would lead out of the ban records.
  EXPECT_FALSE(Check("../GameConfig").success);
  EXPECT_FALSE(Check("").success);
  // The fault is set on the parent node and is expected to fail the read of "u1" below it.
  faults->Set("ban-accounts", {engine::database::FaultKind::Fail});
  const Answer failed = Check("u1");
  EXPECT_EQ(failed.count, 1);
  EXPECT_FALSE(failed.success);
}

}  // namespace
