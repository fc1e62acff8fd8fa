/*
 * Checks GameDatas through its public methods against the store, the screen, a clock moved by hand
 * and a recorded quest hook. Many tests also write or read PlayerPreferences directly, which
 * separates what is cached from what is stored. Within a test the steps build on each other, so
 * their order matters.
 */
#include "game/foundation/store/GameDatas.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/render/RenderWorld.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/foundation/time/MyLibrary.h"

namespace {

using foundation::testing::LogCapture;
using namespace std::chrono_literals;

// Replaces the quest hook with a recorder, so a test can see which reports a gem write causes.
// Tests clear questReports after their setup writes, since those may report too.
class GameDatasTest : public foundation::testing::StoreTest {
 protected:
  GameDatasTest() {
    ProgressHooks::Current().OnUpdateQuestValue = [this](int quest, int value) {
      questReports.push_back({quest, value});
    };
  }
  // Negative once a dated membership is over, zero when there is none or it is endless.
  static double SecondsLeft() { return TotalSeconds(GameDatas::GetProExpiryDateTime()); }

  std::vector<std::pair<int, int>> questReports;
};

TEST_F(GameDatasTest, FreshStoreReadsTheDefaults) {
  // The getters are static, so plain function pointers are enough to run them all from one table.
  const struct {
    const char* what;
    int (*read)();
    int expected;
  } cases[] = {
      {"Gems", GameDatas::Gems, 500},
      {"Coins", GameDatas::Coins, 68999},
      {"Energy", GameDatas::Energy, 250},
      {"OverDrive", GameDatas::OverDrive, 3},
      {"GraphicsLevel", GameDatas::GraphicsLevel, 5},
      {"TypeControl", GameDatas::TypeControl, 1},
      {"AutoChangePlayer", GameDatas::AutoChangePlayer, 1},
      {"LastArenaPoints", GameDatas::LastArenaPoints, -1},
      {"WingCoins", GameDatas::WingCoins, 0},
      {"KeyCount2", GameDatas::KeyCount2, 0},
      {"StarCount", GameDatas::StarCount, 0},
      {"PvPMedal", GameDatas::PvPMedal, 0},
      {"UILeftRight", GameDatas::UILeftRight, 0},
      {"Compensation", GameDatas::Compensation, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.read(), c.expected) << c.what;
  EXPECT_FALSE(GameDatas::IsPremiumTag());
  EXPECT_FALSE(GameDatas::IsCollectPremiumDailyGift());
}

TEST_F(GameDatasTest, LoweringTheGemBalanceCountsAsSpendingForTheQuests) {
  const struct {
    int from, to;
    int spent;
    int stored;
  } cases[] = {{500, 200, 300, 200}, {200, 500, 0, 500}, {100, -50, 150, 0}, {70, 70, 0, 70}};
  // The four cases are a decrease, an increase, a write below zero and no change. From 100 to -50
  // the full difference of 150 counts as spent, although the stored balance stops at 0.
  for (const auto& c : cases) {
    // Puts the starting balance in the cache, which the next SetGems compares with. It can itself
    // count as spending, as when 500 left by one case drops to 100 for another, so the total and
    // the reports are reset only after it.
    GameDatas::SetGems(c.from);
    PlayerPreferences::SetInt("TotalGemSpend", 1000);
    questReports.clear();
    GameDatas::SetGems(c.to);
    EXPECT_EQ(PlayerPreferences::GetInt("TotalGemSpend", 0), 1000 + c.spent) << c.from << " to " << c.to;
    EXPECT_EQ(questReports.size(), c.spent ? 1u : 0u);
    if (c.spent) {
      EXPECT_EQ(questReports.front(), std::make_pair(7, 1000 + c.spent));
    }
    EXPECT_EQ(GameDatas::Gems(), c.stored);
    // The fallback of -1 differs from each expected balance, so a missing key would fail the
    // check.
    EXPECT_EQ(PlayerPreferences::GetInt("Gems", -1), c.stored);
  }
}

TEST_F(GameDatasTest, BalancesClampAtZeroExceptCoins) {
  GameDatas::SetEnergy(-5);
  GameDatas::SetCoins(-5);
  GameDatas::SetTypeControl(-2);
  // The fallback of 1 shows that 0 was really written and is not just the default for a missing
  // key.
  EXPECT_EQ(PlayerPreferences::GetInt("Energy", 1), 0);
  EXPECT_EQ(PlayerPreferences::GetInt("GCoins", 1), -5);
  EXPECT_EQ(PlayerPreferences::GetInt("ControlType", 1), -2);
}

TEST_F(GameDatasTest, VipLevelCountsEveryThresholdButTheLast) {
  // 9 and 10 lie on either side of the first threshold, 999 and 1000 around the last one that
  // counts. 5000 shows that the level stays at 6 beyond it.
  const std::pair<int, int> cases[] = {{9, 0}, {10, 1}, {999, 5}, {1000, 6}, {5000, 6}};
  for (const auto& [points, level] : cases) EXPECT_EQ(GameDatas::GetVipLevel(points), level) << points;
  GameDatas::SetVipPoints(150);
  EXPECT_EQ(GameDatas::PlayerVipLevel(), 3);
}

TEST_F(GameDatasTest, ImplausibleBalancesAreResetFromTheirCapsAndTheResetIsNotSpending) {
  const struct {
    void (*write)(int);
    int (*read)();
    int atCap, resetTo;
  } cases[] = {
      {GameDatas::SetGems, GameDatas::Gems, 100000000, 0},
      {GameDatas::SetCoins, GameDatas::Coins, 990000000, 0},
      {GameDatas::SetEnergy, GameDatas::Energy, 100000000, 100},
      {GameDatas::SetWingCoins, GameDatas::WingCoins, 100000000, 0},
      {GameDatas::SetKeyCount0, GameDatas::KeyCount0, 1000000, 0},
      {GameDatas::SetKeyCount1, GameDatas::KeyCount1, 500000, 0},
      {GameDatas::SetKeyCount2, GameDatas::KeyCount2, 100000, 0},
  };
  for (const auto& c : cases) {
    // One below the cap must survive the check unchanged. The balances of earlier rows are back at
    // their reset values by then, so a true result can come only from the current row.
    c.write(c.atCap - 1);
    EXPECT_FALSE(GameDatas::IsHasCheatResources()) << c.atCap;
    EXPECT_EQ(c.read(), c.atCap - 1);
    c.write(c.atCap);
    // Drops reports from the setup writes, so that what is checked below comes from the reset
    // alone.
    questReports.clear();
    EXPECT_TRUE(GameDatas::IsHasCheatResources()) << c.atCap;
    EXPECT_EQ(c.read(), c.resetTo);
    EXPECT_TRUE(questReports.empty());
  }
  // The gem writes in the table only raise the balance, so any total above 0 would have come from
  // the reset.
  EXPECT_EQ(PlayerPreferences::GetInt("TotalGemSpend", 0), 0);
}

TEST_F(GameDatasTest, PremiumMembershipExtendsBecomesEndlessAndRestartsFromNow) {
  EXPECT_FALSE(GameDatas::IsProVersion());
  GameDatas::SetProExpiryDateTime(3600);
  EXPECT_TRUE(GameDatas::IsPremiumTag());
  EXPECT_TRUE(GameDatas::IsProVersion());
  EXPECT_DOUBLE_EQ(SecondsLeft(), 3600);

  clock().Advance(30min);
  GameDatas::SetProExpiryDateTime(3600);
  // Half of the first hour is left, 1800 seconds, and the new 3600 are added to it.
  EXPECT_DOUBLE_EQ(SecondsLeft(), 5400);

  // Two hours are 7200 seconds against 5400 left, so the membership ended 1800 seconds ago.
  clock().Advance(2h);
  EXPECT_TRUE(GameDatas::IsPremiumExpired());
  EXPECT_FALSE(GameDatas::IsProVersion());
  GameDatas::SetProExpiryDateTime(60);  // an expired membership starts again from now
  EXPECT_DOUBLE_EQ(SecondsLeft(), 60);

  GameDatas::SetProExpiryDateTime(0);
  EXPECT_TRUE(GameDatas::IsProVersionActived());
  EXPECT_EQ(SecondsLeft(), 0);
  // More time must not turn the endless membership into a dated one; only the FromNow variant
  // below does that.
  GameDatas::SetProExpiryDateTime(3600);
  EXPECT_TRUE(GameDatas::IsProVersionActived());
  GameDatas::SetProExpiryDateTimeFromNow(3600);
  EXPECT_FALSE(GameDatas::IsProVersionActived());
  EXPECT_DOUBLE_EQ(SecondsLeft(), 3600);
}

TEST_F(GameDatasTest, PremiumExpiryThatIsNotADateReadsAsNoMembership) {
  // The texts are written past GameDatas. As the membership is not cached, each one is seen by the
  // very next query.
  for (const char* text : {"garbage", "12345678901234567890123", "9223372036854775807", ""}) {
    PlayerPreferences::SetString("PRO_ExpiryDateTime", text);
    LogCapture log;
    EXPECT_FALSE(GameDatas::IsProVersion()) << text;
    EXPECT_FALSE(GameDatas::IsPremiumExpired()) << text;
    EXPECT_EQ(SecondsLeft(), 0) << text;
    // Each of the three queries above reads the text once and warns once; an empty text is
    // replaced without a warning. The count is taken before SetProExpiryDateTime, which reads the
    // text again.
    EXPECT_EQ(log.lines().size(), *text ? 3u : 0u) << text;
    GameDatas::SetProExpiryDateTime(60);
    EXPECT_DOUBLE_EQ(SecondsLeft(), 60) << text;
  }
  PlayerPreferences::SetString("PRO_ExpiryDateTime", "");
  // The result is ignored: the call is made because reading is what replaces the empty text.
  GameDatas::IsProVersion();
  EXPECT_EQ(PlayerPreferences::GetString("PRO_ExpiryDateTime", ""), "FREE_VERSION");
}

TEST_F(GameDatasTest, GraphicsLevelScalesTheNativeScreenOnce) {
  engine::RenderWorld::Current().SetScreen(engine::ScreenSettings::Phone());
  GameDatas::SetGraphicsLevel(2);
  // 70 percent of 1080 is 756, and the height follows as 756 * 1920 / 1080 = 1344.
  EXPECT_EQ(engine::Screen::width(), 756);
  EXPECT_EQ(engine::Screen::height(), 1344);
  EXPECT_TRUE(engine::Screen::fullScreen());
  EXPECT_EQ(PlayerPreferences::GetInt("GraphicsLevel", 0), 2);

  // Sets a size that no level would give, so a switch caused by the repeated level would show.
  engine::Screen::SetResolution(100, 200, false);
  GameDatas::SetGraphicsLevel(2);  // unchanged level: nothing happens
  EXPECT_EQ(engine::Screen::width(), 100);
  GameDatas::SetGraphicsLevel(5);  // scales from the native size, not the current one
  EXPECT_EQ(engine::Screen::width(), 1080);
  EXPECT_EQ(engine::Screen::height(), 1920);
}

TEST_F(GameDatasTest, StarCountSumsEveryStageAndModeAndRefreshReloadsTheBalances) {
  PlayerPreferences::SetInt("StarStageMaster0_0", 3);
  PlayerPreferences::SetInt("StarStageMaster48_2", 2);
  PlayerPreferences::SetInt("StarStageMaster49_0", 9);  // beyond the last stage
  // Stage 8 is a branch stage in the second mode, so the sum is 3 + 2 + 1 = 6 and the 9 stars
  // above are left out.
  PlayerPreferences::SetInt("StarStageBranch8_1", 1);
  EXPECT_EQ(GameDatas::GetStarCount(), 6);
  EXPECT_EQ(PlayerPreferences::GetInt("StarCount", 0), 6);

  // Loads the default into the cache, so that the direct store write below goes unnoticed until
  // RefreshDatas.
  EXPECT_EQ(GameDatas::Gems(), 500);
  GameDatas::SetTypeControl(2);
  PlayerPreferences::SetInt("Gems", 42);
  PlayerPreferences::SetInt("ControlType", 0);
  EXPECT_EQ(GameDatas::Gems(), 500);
  GameDatas::RefreshDatas();
  EXPECT_EQ(GameDatas::Gems(), 42);
  EXPECT_EQ(GameDatas::TypeControl(), 2);  // settings keep their cache
}

TEST_F(GameDatasTest, InstallDaysAndGiftLanguages) {
  MyLibrary::UpdateSystemTimeSaved("InstallDateTime");
  clock().Advance(36h);
  // 36 hours are 129600 seconds, and divided by 86400 that is one and a half days.
  EXPECT_DOUBLE_EQ(GameDatas::GetInstallDays(), 1.5);
  for (const char* language : {"English", "Norwegian", "French"}) {
    world().app().systemLanguage = language;
    EXPECT_TRUE(GameDatas::IsHasGiftLanguages()) << language;
  }
  world().app().systemLanguage = "Vietnamese";
  EXPECT_FALSE(GameDatas::IsHasGiftLanguages());
}

}  // namespace
