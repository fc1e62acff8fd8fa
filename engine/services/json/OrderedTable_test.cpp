/*
 * Checks that OrderedTable lists its entries by first insertion, that assigning to an existing key
 * changes the value in place, and that looking up an absent key finds nothing and adds no entry.
 */
#include "engine/services/json/OrderedTable.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(OrderedTable, KeepsTheOrderOfFirstInsertion) {
  OrderedTable<int> table;
  table["Gems"] = 500;
  table["GCoins"] = 68999;
  table["Energy"] = 250;
  table["Gems"] = 10;  // an existing key keeps its place

  std::vector<std::pair<std::string, int>> entries(table.begin(), table.end());
  EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"Gems", 10}, {"GCoins", 68999}, {"Energy", 250}}));
  ASSERT_NE(table.Find("GCoins"), nullptr);
  EXPECT_EQ(*table.Find("GCoins"), 68999);
  EXPECT_EQ(table.Find("Missing"), nullptr);
  EXPECT_FALSE(table.Contains("Missing"));
  EXPECT_EQ(table.size(), 3u);
}

}  // namespace
}  // namespace engine
