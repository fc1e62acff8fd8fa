#include "game/foundation/authoring/FilterAlphabets.h"

#include <gtest/gtest.h>

namespace language {
namespace {

TEST(FilterAlphabets, EachCharacterLandsInTheFirstSetThatMayHoldIt) {
  // The root holds the Latin letters and digits; Vietnamese and Russian add their own.
  const std::string root = "abcd\n0123 ";
  const std::vector<std::string> others = {"abcàăđ\nđ", "абвa0", "ăб"};
  const std::optional<CharacterSets> sets = FilterAlphabets(root, others);
  ASSERT_TRUE(sets);
  EXPECT_EQ(sets->root, "d123 ");  // what no other alphabet uses
  EXPECT_EQ(sets->others, (std::vector<std::string>{"abcàăđ", "абв0", ""}));
}

TEST(FilterAlphabets, RefusesATextThatIsNotUtf8) {
  for (const auto& [root, other] : {std::pair<std::string, std::string>{"ab\xC3", "c"}, {"ab", "\xFF"}})
    EXPECT_FALSE(FilterAlphabets(root, {other})) << root << " / " << other;
  EXPECT_TRUE(FilterAlphabets("a\xEF\xBF\xBD", {}));  // the replacement character itself is a character
}

}  // namespace
}  // namespace language
