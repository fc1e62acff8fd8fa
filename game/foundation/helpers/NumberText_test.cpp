#include "game/foundation/helpers/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(NumberTextTest, GroupsDigitsByThousands) {
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {{0, "0"},           {999, "999"},         {1000, "1,000"},
               {64370, "64,370"},  {-1234567, "-1,234,567"},
               {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
  for (const auto& c : cases) EXPECT_EQ(NumberText::Grouped(c.value), c.text);
}

}  // namespace
