/*
 * Checks the arena settings before and after the configuration is applied, and where the player's
 * level is stored. The first test expects untouched defaults, so the tests rely on the fixture
 * giving each of them a fresh run and store.
 */
#include "game/records/arena/ArenaManager.h"

#include <gtest/gtest.h>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/records/arena/ArenaConfig.h"

namespace {

using ArenaManagerTest = foundation::testing::StoreTest;

TEST_F(ArenaManagerTest, SettingsBeforeTheConfigurationIsApplied) {
  EXPECT_EQ(ArenaManager::MaxRoomCount(), 50);
  EXPECT_EQ(ArenaManager::MinUserCount(), 25);
  EXPECT_DOUBLE_EQ(ArenaManager::SeasonSummaryTime(), 60.0);
  EXPECT_TRUE(ArenaManager::SeasonTimes().empty());
  EXPECT_TRUE(ArenaManager::RankUpIndexs().empty());
  EXPECT_EQ(ArenaManager::RankMapsIndex(), 0);
  EXPECT_FALSE(ArenaConfig::IsOpen());
}

TEST_F(ArenaManagerTest, ApplyingTheConfigurationSplitsItPerLevel) {
  ArenaManager::ApplyConfig();
  ArenaManager::ApplyConfig();  // applied again on every visit: nothing doubles
  EXPECT_EQ(ArenaManager::MinUserCount(), 10);
  EXPECT_EQ(ArenaManager::MaxRoomCount(), 50);
  EXPECT_EQ(ArenaManager::SeasonTimes(),
            (std::vector<int>{1440, 2880, 4320, 7200, 10080, 11520, 12960, 14400, 15840, 17280}));
  EXPECT_EQ(ArenaManager::RankUpIndexs(), (std::vector<int>{20, 15, 15, 10, 10, 10, 10, 10, 10, 10}));
  // The parentheses matter: they build ten elements of 45, one per level, where braces would build
  // a list of two.
  EXPECT_EQ(ArenaManager::RankDropIndexs(), std::vector<int>(10, 45));
}

TEST_F(ArenaManagerTest, TheLevelLivesUnderItsDeviceKey) {
  EXPECT_EQ(ArenaManager::MyRank(), 0);
  ArenaManager::SetMyRank(4);
  // The key is spelled out instead of using kMyRankKey, so changing the constant, which would
  // orphan levels already stored on devices, fails here.
  EXPECT_EQ(PlayerPreferences::GetInt("Local_Arena_Rank", 0), 4);
  EXPECT_EQ(ArenaManager::MyRank(), 4);
}

}  // namespace
