/*
 * Checks SendReport by the stored record before and after it, in an embedded database seeded
 * through Put and read back through Stored, both of which bypass the manager. Send returns all the
 * answers it heard, so comparing them with a one-element vector also checks that there was just
 * one.
 */
#include "game/online/access/ReportData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/online/access/OnlineTestWorld_test.h"

namespace {

class SendReportTest : public ::testing::Test, public OnlineTestWorld {
 protected:
  // The answers SendReport gave (they must be one).
  std::vector<bool> Send(const std::string& uid) {
    auto answers = std::make_shared<std::vector<bool>>();
    SendReport(uid, "me", [answers](bool sent) { answers->push_back(sent); });
    RunUntil([answers] { return !answers->empty(); });
    return *answers;
  }
};

TEST_F(SendReportTest, AddsOneToTheStoredCountOrRefusesWhatIsNoCount) {
  const struct {
    const char* stored;  // nullptr: no record
    bool sent;
    const char* after;
  } cases[] = {
      {nullptr, true, R"({"Count":1,"by":{"me":true}})"},
      {R"({"Count":7})", true, R"({"Count":8,"by":{"me":true}})"},
      {R"({"Count":7,"by":{"ann":true}})", true, R"({"Count":8,"by":{"ann":true,"me":true}})"},
      {R"({"Count":7,"by":{"me":true}})", false, R"({"Count":7,"by":{"me":true}})"},
      {R"("reported")", false, R"("reported")"},
      {R"({"Count":-3})", false, R"({"Count":-3})"},
      {R"({"Count":2147483647})", false, R"({"Count":2147483647})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "no record");
    if (c.stored) Put("report-accounts/bob", c.stored);
    EXPECT_EQ(Send("bob"), std::vector<bool>{c.sent});
    EXPECT_EQ(Stored("report-accounts/bob"), c.after);
    // Clears the record, so a row without one may stand anywhere in the table.
    Put("report-accounts/bob", "null");
  }
}

TEST_F(SendReportTest, SendsNothingForAnIdThatIsNoKeyOrWithoutNetwork) {
  // Sent while still online, so this false comes from the id check, not from the network.
  EXPECT_EQ(Send("bob/../GameConfig"), std::vector<bool>{false});
  reachability->SetForced(engine::Reachability::NotReachable);
  EXPECT_EQ(Send("bob"), std::vector<bool>{false});
  // Stored asks the client directly and so still reads with the network forced off.
  EXPECT_EQ(Stored("report-accounts/bob"), "null");
}

}  // namespace
