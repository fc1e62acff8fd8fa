#include "engine/core/RepeatedLog.h"

#include <gtest/gtest.h>

#include "engine/core/LogLines_test.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

TEST(RepeatedLog, SaysAMessageOnceAndItsRepeatsAsACount) {
  testing::LogLines log;
  {
    RepeatedLog faults;
    for (int i = 0; i < 25; ++i) faults.Say("cannot refresh: malformed");
    EXPECT_EQ(log.lines(), Lines{"cannot refresh: malformed"});
    faults.Say("cannot refresh: locked");  // another fault: the count of the first, then it
    faults.Say("cannot refresh: locked");
    EXPECT_EQ(log.lines(), (Lines{"cannot refresh: malformed", "cannot refresh: malformed (came 24 more times)",
                                  "cannot refresh: locked"}));
    faults.Clear();  // over: said with its count, and said anew when it comes back
    faults.Clear();
    faults.Say("cannot refresh: locked");
  }  // at the end, nothing repeated is left unsaid
  EXPECT_EQ(log.lines(),
            (Lines{"cannot refresh: malformed", "cannot refresh: malformed (came 24 more times)",
                   "cannot refresh: locked", "cannot refresh: locked (came 1 more time)", "cannot refresh: locked"}));
}

}  // namespace
}  // namespace engine
