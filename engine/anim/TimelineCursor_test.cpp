/*
 * Checks which events and ends a TimelineCursor reports, and where it samples the clip. Walk plays
 * a list of steps on one cursor and writes the marks as text, so each case compares a single
 * string that shows both the order and the step in which each mark came.
 */
#include "engine/anim/TimelineCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::anim {
namespace {

// What each Advance passed, one group per step: "e0 e1 end | | e0".
std::string Walk(const Timeline& timeline, double restartAt, const std::vector<double>& steps) {
  TimelineCursor cursor;
  cursor.Restart(restartAt);
  std::string out;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    std::vector<TimelineMark> passed;
    cursor.Advance(steps[i], timeline, passed);
    // The bar is written even when a step passed nothing, so "| e1" means a silent first step and
    // e1 in the second.
    if (i > 0) out += "|";
    for (const TimelineMark& m : passed) out += m.isEnd() ? " end" : " e" + std::to_string(m.event);
  }
  return out;
}

struct WalkCase {
  const char* name;
  bool loop;
  double restartAt;
  std::vector<double> steps;
  std::string expected;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class TimelineCursorTest : public ::testing::TestWithParam<WalkCase> {};

// A 0.5 s clip with events at 0, 0.3 and 0.5.
TEST_P(TimelineCursorTest, PassesEventsAndEndsInTimeOrder) {
  const WalkCase& c = GetParam();
  // Timeline only views these times, so the vector must outlive the walk.
  const std::vector<float> events{0, 0.3f, 0.5f};
  EXPECT_EQ(Walk({0.5f, c.loop, events}, c.restartAt, c.steps), c.expected);
}

// In LoopWrapsIntoTheNextCycle the second step covers 0.4 to 0.85: e2 and the end at 0.5, then the
// next cycle's e0 at 0.5 and e1 at 0.8. In NegativeStepDoesNotGoBack the first step stays at 0.25,
// and the second reaches 0.35, past e1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimelineCursorTest,
    ::testing::Values(WalkCase{"StartIncludesTimeZero", false, 0, {0.1, 0.1, 0.15}, " e0|| e1"},
                      WalkCase{"OnceEndsOnceAndThenStaysQuiet", false, 0, {0.4, 0.2, 5}, " e0 e1| e2 end|"},
                      WalkCase{"LoopWrapsIntoTheNextCycle", true, 0, {0.4, 0.45}, " e0 e1| e2 end e0 e1"},
                      WalkCase{"LoopCanPassSeveralCyclesInOneStep", true, 0, {1.2}, " e0 e1 e2 end e0 e1 e2 end e0"},
                      WalkCase{"RestartMidwaySkipsWhatLiesBefore", false, 0.3, {0.1}, " e1"},
                      WalkCase{"NegativeStepDoesNotGoBack", false, 0.25, {-1, 0.1}, "| e1"},
                      WalkCase{"RestartAtTheEndStillEnds", false, 0.5, {0.1}, " e2 end"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimelineCursor, ClipTimeWrapsLoopsAndHoldsTheEndOtherwise) {
  const Timeline once{0.5f, false, {}};
  const Timeline loop{0.5f, true, {}};
  TimelineCursor cursor;
  std::vector<TimelineMark> passed;
  cursor.Advance(1.25, once, passed);
  EXPECT_DOUBLE_EQ(cursor.elapsed(), 1.25);
  EXPECT_FLOAT_EQ(cursor.ClipTime(once), 0.5f);
  // The cursor stores no clip, so the same 1.25 s can be read through either timeline: two whole
  // loops of 0.5 leave 0.25.
  EXPECT_FLOAT_EQ(cursor.ClipTime(loop), 0.25f);
}

}  // namespace
}  // namespace engine::anim
