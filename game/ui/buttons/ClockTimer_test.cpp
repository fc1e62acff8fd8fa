/*
 * Checks how a clock spreads its fields over its labels and how seconds are split into fields,
 * each from a short table of known values.
 */
#include "game/ui/buttons/ClockTimer.h"

#include <gtest/gtest.h>

#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

TEST(ClockTimer, ThreeLabelsShowHoursMinutesSecondsAndOtherCountsStartFromDays) {
  engine::testing::HeadlessEngine h;
  struct Case {
    int labels;
    std::vector<std::string> shown;
  };
  // With three labels the 2 days are left out; with two, the hours end the row. A fifth label has
  // no field to show and keeps its empty text.
  for (Case c : {Case{3, {"05", "07", "09"}}, Case{4, {"02", "05", "07", "09"}}, Case{2, {"02", "05"}},
                 Case{5, {"02", "05", "07", "09", ""}}}) {
    SCOPED_TRACE(c.labels);
    auto& clock = engine::GameObject::Create("Clock").AddComponent<ClockTimer>();
    for (int i = 0; i < c.labels; ++i)
      clock.textTimers.push_back(&engine::GameObject::Create("Digits").AddComponent<engine::TextLabel>());
    clock.SetTime({2, 5, 7, 9});
    std::vector<std::string> shown;
    for (const auto& label : clock.textTimers) shown.push_back(label->text());
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(ClockTimer, FieldsOfATimeLeftNeverGoBelowZero) {
  EXPECT_EQ(ClockTimer::FieldsOf(-5), (std::array<int, 4>{0, 0, 0, 0}));
  // The fraction is dropped, not rounded: 5.7 seconds give 5.
  EXPECT_EQ(ClockTimer::FieldsOf(2 * 86400 + 3 * 3600 + 4 * 60 + 5.7), (std::array<int, 4>{2, 3, 4, 5}));
}

}  // namespace
