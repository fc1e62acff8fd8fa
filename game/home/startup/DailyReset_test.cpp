// The daily reset runs once per local day, its steps in order, and names the steps that no
// owner has filled yet.
#include "game/home/startup/DailyReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/home/startup/Menu_Manager.h"

namespace {

using Step = DailyReset::Step;

// The clock is set by hand, so a test can cross midnight without waiting.
class DailyResetTest : public ::testing::Test {
 protected:
  foundation::testing::ManualClockRun run;
};

TEST_F(DailyResetTest, RunsOnceALocalDayAndAgainAfterTheNextMidnight) {
  std::vector<Step> ran;
  // Filled in the reverse of their running order, so the check below shows that the enum decides
  // the order and not the order of filling.
  DailyReset::Fill(Step::ResetDailyQuest, [&] { ran.push_back(Step::ResetDailyQuest); });
  DailyReset::Fill(Step::LogInCount, [&] { ran.push_back(Step::LogInCount); });

  run.SetLocal(7, 2026, 3, 10, 23, 50);
  EXPECT_TRUE(DailyReset::RunIfNewDay());  // never stamped
  EXPECT_EQ(ran, (std::vector<Step>{Step::LogInCount, Step::ResetDailyQuest}));
  // Nine minutes later but still the same date, so nothing runs.
  run.SetLocal(7, 2026, 3, 10, 23, 59);
  EXPECT_FALSE(DailyReset::RunIfNewDay());
  // Only two minutes on, yet the date has changed: the calendar day counts, not 24 hours passed.
  run.SetLocal(7, 2026, 3, 11, 0, 1);
  EXPECT_TRUE(DailyReset::RunIfNewDay());
  // Two filled steps in each of two resets make 4 entries.
  EXPECT_EQ(ran.size(), 4u);
  // This step is filled by the table itself, so it counted both resets without a Fill in the test.
  EXPECT_EQ(Menu_Manager::FirstOpenGameCount(), 2);  // its own step
}

TEST_F(DailyResetTest, AStepWithoutItsOwnerIsNamedInTheLog) {
  foundation::testing::LogCapture log;
  // A function that does nothing still counts as an owner, so the step leaves the unfilled list
  // and is not logged.
  DailyReset::Fill(Step::RanksAutoOpen, [] {});
  const std::vector<Step> unfilled = DailyReset::Unfilled();
  EXPECT_EQ(std::count(unfilled.begin(), unfilled.end(), Step::RanksAutoOpen), 0);
  EXPECT_EQ(std::count(unfilled.begin(), unfilled.end(), Step::FirstOpenGameCount), 0);
  EXPECT_EQ(std::count(unfilled.begin(), unfilled.end(), Step::TrialReset), 1);
  // Runs the steps directly, so the test needs no date and no stamp.
  DailyReset::Run();
  const std::vector<std::string> texts = log.texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Daily reset: no owner for TrialReset yet"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Daily reset: no owner for RanksAutoOpen yet"), 0);
}

}  // namespace
