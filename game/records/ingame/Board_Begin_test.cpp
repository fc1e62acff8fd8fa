// The ability event's cycle: it starts once its mode is unlocked, runs three days, then rests.
#include "game/records/ingame/Board_Begin.h"

#include <gtest/gtest.h>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/foundation/time/TimeTestClock_test.h"

namespace {

TEST(AbilityEvent, StartsWhenUnlockedRunsThreeDaysAndThenRests) {
  foundation::testing::ManualClockRun run;
  run.SetLocal(2, 2026, 5, 1, 10);
  Board_Begin::CheckEventAbility1Static();
  EXPECT_EQ(Board_Begin::AbilityEventState(), 0) << "locked on the map";

  // Opens the mode that the first check found locked.
  PlayerPreferences::SetInt("UNLOCK_EVENT_ABILITY", 1);
  Board_Begin::CheckEventAbility1Static();
  EXPECT_EQ(Board_Begin::AbilityEventState(), 1);
  // The end lies ahead, so the travel time is negative: three days of 86400 seconds, with one
  // second of slack.
  EXPECT_NEAR(MyLibrary::GetTotalSecondsTravelTime(Board_Begin::KeyEventTime()), -3 * 86400.0, 1);

  // One minute short of three full days the event still runs, and one second past them it rests:
  // the length counts from the starting moment, not from midnight.
  run.SetLocal(2, 2026, 5, 4, 9, 59);
  Board_Begin::CheckEventAbility1Static();
  EXPECT_EQ(Board_Begin::AbilityEventState(), 1);
  run.SetLocal(2, 2026, 5, 4, 10, 0, 1);
  Board_Begin::CheckEventAbility1Static();
  EXPECT_EQ(Board_Begin::AbilityEventState(), 2);
}

}  // namespace
