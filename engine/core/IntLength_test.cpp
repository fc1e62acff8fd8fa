/*
 * Checks sizes on both sides of the int limit, and the text of the error.
 */
#include "engine/core/IntLength.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(IntLength, PassesWhatFitsAndRefusesWhatWouldWrap) {
  constexpr std::size_t kIntMax = 2147483647;
  struct Case {
    std::size_t size;
    bool fits;
  };
  // Cast straight to int, the last two would become -2147483648 and 0.
  const Case cases[] = {{0, true}, {kIntMax, true}, {kIntMax + 1, false}, {std::size_t{1} << 32, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    if (c.fits) {
      EXPECT_EQ(static_cast<std::size_t>(IntLength(c.size, "a value")), c.size);
    } else {
      try {
        IntLength(c.size, "a value");
        // Reached only when nothing was thrown; it records the failure and lets the remaining
        // cases run.
        ADD_FAILURE() << "accepted";
      } catch (const std::length_error& error) {
        EXPECT_NE(std::string_view(error.what()).find("a value of " + std::to_string(c.size) + " bytes"),
                  std::string_view::npos)
            << error.what();
      }
    }
  }
}

}  // namespace
}  // namespace engine
