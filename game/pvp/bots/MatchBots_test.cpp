/*
 * Checks the bot generator with fixed seeds, first the shape of many records, then the full set of
 * bots and the paths and JSON text one of them is stored as.
 */
#include "game/pvp/bots/MatchBots.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/runtime/EngineTestSupport.h"
#include "game/pvp/rules/MatchRecord.h"

namespace {

TEST(MatchBots, RecordsAreWellFormedAndEndAtTheLastLife) {
  std::mt19937 random(7);
  bool sawDeath = false, sawComplete = false;
  // Enough records for both endings to turn up, which the two flags confirm after the loop.
  for (int i = 0; i < 300; ++i) {
    const std::string record = MatchBots::Series(random);
    ASSERT_TRUE(MatchRecord::IsWellFormed(record)) << record;
    const MatchRecord::Entry last = MatchRecord::ReadAt(record, 99);
    if (last.life == 0) sawDeath = true;
    if (last.dataLength == MatchRecord::kCompleteEntries) sawComplete = true;
    // A record may stop short only because the last life is gone; otherwise it has to hold the
    // full number of entries.
    ASSERT_TRUE(last.life == 0 || last.dataLength == MatchRecord::kCompleteEntries) << record;
  }
  EXPECT_TRUE(sawDeath);
  EXPECT_TRUE(sawComplete);
}

TEST(MatchBots, FiveBotsOnEveryMapOfEveryRankEachStoredUnderItsOwnId) {
  engine::testing::HeadlessEngine headless;
  std::mt19937 random(3);
  const std::vector<MatchBots::Bot> bots = MatchBots::All(random);
  // Ten ranks, five maps in each and five bots on each map: 250.
  EXPECT_EQ(bots.size(), 10u * 5u * 5u);
  std::set<std::string> ids;
  for (const auto& bot : bots) {
    ids.insert(bot.id);
    EXPECT_EQ(bot.progress.pvpRank, bot.rank);
    EXPECT_TRUE(bot.progress.pvpLevel >= 0 && bot.progress.pvpLevel <= 2);
  }
  // A repeated id would leave the set smaller than the list.
  EXPECT_EQ(ids.size(), bots.size());
  // With 25 bots to a rank and 5 to a map, 1 * 25 + 2 * 5 + 2 = 37.
  const MatchBots::Bot& bot = bots[37];  // rank 1, map 2, bot 2
  EXPECT_EQ(bot.id, "PVP_Machine_1_2_2");
  EXPECT_EQ(bot.name, "user#122");
  const auto nodes = MatchBots::Nodes(bot);
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0].first, "Data-Users/PVP_Machine_1_2_2");
  EXPECT_NE(nodes[0].second.find("\"PVP_Machine_1_2_2\""), std::string::npos);
  EXPECT_NE(nodes[0].second.find("\"user#122\""), std::string::npos);
  EXPECT_EQ(nodes[1].first, "Data-Users/PVP_Machine_1_2_2/profile/pvpDatas");
  EXPECT_EQ(nodes[2].first, "pvp-datas/data-tournament/rank-1/map-2/data-of-machine/PVP_Machine_1_2_2");
  // Compares the whole text, so it pins the field names and their order too.
  EXPECT_EQ(nodes[2].second, R"({"playerId":"PVP_Machine_1_2_2","datas":")" + bot.record + R"("})");
}

}  // namespace
