/*
 * Pins the exact strings of NumberText with tables of values, covering grouping, the table of
 * custom patterns, rounding and the fallback.
 */
#include "game/foundation/helpers/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

TEST(NumberTextTest, GroupsDigitsByThousands) {
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {{0, "0"},
               {999, "999"},
               {1000, "1,000"},
               {64370, "64,370"},
               {-1234567, "-1,234,567"},
               {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
  for (const auto& c : cases) EXPECT_EQ(NumberText::Grouped(c.value), c.text);
}

TEST(NumberTextTest, CustomFormatsGolden) {
  const std::vector<double> values{0, 999, 1000, 999999, 1e6, 1e9};
  // Each row's texts line up by index with the values above. The letter patterns append their
  // letter without dividing, so 1000 gives "1000K", and they do not group digits.
  const struct {
    const char* format;
    std::vector<std::string> texts;
  } golden[] = {
      {"###,###,###", {"", "999", "1,000", "999,999", "1,000,000", "1,000,000,000"}},
      {"###,###,##0", {"0", "999", "1,000", "999,999", "1,000,000", "1,000,000,000"}},
      {"###,###,###,##0", {"0", "999", "1,000", "999,999", "1,000,000", "1,000,000,000"}},
      {"###,###", {"", "999", "1,000", "999,999", "1,000,000", "1,000,000,000"}},
      {"0'K'", {"0K", "999K", "1000K", "999999K", "1000000K", "1000000000K"}},
      {"0'M'", {"0M", "999M", "1000M", "999999M", "1000000M", "1000000000M"}},
      {"0'B'", {"0B", "999B", "1000B", "999999B", "1000000B", "1000000000B"}},
      {"00", {"00", "999", "1000", "999999", "1000000", "1000000000"}},
  };
  for (const auto& row : golden) {
    std::vector<std::string> texts;
    for (const double value : values) texts.push_back(NumberText::Format(value, row.format));
    EXPECT_EQ(texts, row.texts) << row.format;
  }
}

TEST(NumberTextTest, FormatsRoundHalfAwayFromZeroAndPadSmallNumbers) {
  EXPECT_EQ(NumberText::Format(2.5, "0'K'"), "3K");
  EXPECT_EQ(NumberText::Format(1234.5, "###,###,##0"), "1,235");
  EXPECT_EQ(NumberText::Format(7, "00"), "07");
  // The padding counts digits without the sign, so -7 still gets its zero.
  EXPECT_EQ(NumberText::Format(-7, "00"), "-07");
  // Rounding comes before the test for zero, so 0.4 becomes 0 and then empty text.
  EXPECT_EQ(NumberText::Format(0.4, "###,###"), "");
  // This pattern is not in the table, so the result is the grouped fallback.
  EXPECT_EQ(NumberText::Format(1000, "#.#"), "1,000");
}

}  // namespace
