/*
 * Runs the upgrade and unlock calls against a headless engine and checks the outcome together with
 * the balances, cards, levels and ranks left behind. The fixture counts daily quest steps through
 * a replaced progress hook. A separate test runs with analytics switched on and reads back the
 * events that the unlocks send.
 */
#include "game/hangar/actions/ShipUpgrades.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/records/analytics/AnalyticsTesting_test.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace {

using S = Player_Saved_Datas;
using ShipUpgrades::Outcome;

class ShipUpgradesTest : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the engine already exists when the hook
  // is set. Steps for quests other than 1 are ignored.
  ShipUpgradesTest() {
    ProgressHooks::Current().OnUpdateQuestValue = [this](int quest, int value) {
      if (quest == 1) questSteps += value;
    };
  }
  engine::testing::HeadlessEngine run;
  int questSteps = 0;
};

TEST_F(ShipUpgradesTest, LevelUpsPayTheirPriceUpToTheRanksCap) {
  // The expected amounts follow from the starting balance: the first level costs 68999 - 64370 =
  // 4629 coins.
  EXPECT_EQ(GameDatas::Coins(), 68999);
  EXPECT_EQ(ShipUpgrades::LevelUp(10001, TypeResource::Coins), Outcome::Done);
  EXPECT_EQ(GameDatas::Coins(), 64370);
  EXPECT_EQ(S::GetPlayerLevel(10001), 1);
  GameDatas::SetGems(100);
  EXPECT_EQ(ShipUpgrades::LevelUp(10001, TypeResource::Gems), Outcome::Done);
  EXPECT_EQ(GameDatas::Gems(), 100 - S::GetUpgradeCostGems(10001, 1));
  EXPECT_EQ(questSteps, 2) << "each level-up counts for the daily quest";

  // One level below the cap of 30 for this ship's rank: the next level-up succeeds and the one
  // after it is refused.
  S::SetPlayerLevel(10001, 29);
  // Plenty of coins, because LevelUp checks the balance first and a poor player would get NoCoins
  // instead of AtCap.
  GameDatas::SetCoins(10000000);
  EXPECT_EQ(ShipUpgrades::LevelUp(10001, TypeResource::Coins), Outcome::Done);
  const int coins = GameDatas::Coins();
  EXPECT_EQ(ShipUpgrades::LevelUp(10001, TypeResource::Coins), Outcome::AtCap);
  EXPECT_EQ(GameDatas::Coins(), coins);
  EXPECT_EQ(S::GetPlayerLevel(10001), 30);
  GameDatas::SetCoins(0);
  EXPECT_EQ(ShipUpgrades::LevelUp(10002, TypeResource::Coins), Outcome::NoCoins);
  EXPECT_EQ(S::GetPlayerLevel(10002), 0);
}

TEST_F(ShipUpgradesTest, RankUpsSpendCardsAndGemsOrNothing) {
  // Going from rank 2 to 3 takes 80 cards and 850 gems: 100 - 80 leaves 20 and 1000 - 850 leaves
  // 150. The other rows are one card short and one gem short, and must leave both amounts
  // untouched.
  const struct {
    int cards, gems;
    Outcome outcome;
    int cardsAfter, gemsAfter, rankAfter;
  } cases[] = {
      {100, 1000, Outcome::Done, 20, 150, 3},
      {79, 1000, Outcome::NoCards, 79, 1000, 2},
      {80, 849, Outcome::NoGems, 80, 849, 2},
  };
  for (const auto& c : cases) {
    // Rank, cards and gems are set anew for each row, since the successful row changes all three.
    S::SetPlayerRank(10001, 2);
    S::SetPlayerCards(10001, c.cards);
    GameDatas::SetGems(c.gems);
    EXPECT_EQ(ShipUpgrades::RankUp(10001), c.outcome) << c.cards << "/" << c.gems;
    EXPECT_EQ(S::GetPlayerCards(10001), c.cardsAfter) << c.cards << "/" << c.gems;
    EXPECT_EQ(GameDatas::Gems(), c.gemsAfter) << c.cards << "/" << c.gems;
    EXPECT_EQ(S::GetPlayerRank(10001), c.rankAfter) << c.cards << "/" << c.gems;
  }
  // At the top rank the cap is reported before cards or gems are looked at.
  S::SetPlayerRank(10001, 6);
  EXPECT_EQ(ShipUpgrades::RankUp(10001), Outcome::AtCap);
  ShipUpgrades::SetPlayerUnlockRank(10004, 2);
  EXPECT_TRUE(S::IsPlayerUnlocked(10004)) << "a ship not owned is unlocked instead";
}

TEST_F(ShipUpgradesTest, UnlocksPayGemsOrAskForStars) {
  GameDatas::SetGems(5000);
  // The price is 4500, so 5000 gems leave 500, which is too little for ship 10006 further down.
  EXPECT_EQ(ShipUpgrades::UnlockByGems(10004), Outcome::Done);
  EXPECT_EQ(GameDatas::Gems(), 500);
  EXPECT_TRUE(S::IsPlayerUnlocked(10004));
  EXPECT_EQ(ShipUpgrades::UnlockByGems(10004), Outcome::NotForSale) << "owned already";
  EXPECT_EQ(ShipUpgrades::UnlockByGems(10005), Outcome::NotForSale) << "no gem price";
  EXPECT_EQ(ShipUpgrades::UnlockByGems(10006), Outcome::NoGems);
  EXPECT_EQ(GameDatas::Gems(), 500);
  // The refusal comes from the missing star price, which is checked before the star count, so the
  // 3 stars play no part.
  GameDatas::SetStarCount(3);
  EXPECT_EQ(ShipUpgrades::UnlockByStars(10006), Outcome::NotForSale) << "no ship has a star price";
  EXPECT_FALSE(S::IsPlayerUnlocked(10006));
}

// Each way a ship is obtained is counted as such: the gem price, an offer bought in the store, a
// grant that comes without a price.
TEST(ShipUnlockKinds, EachUnlockIsCountedByHowTheShipWasObtained) {
  analytics_testing::AnalyticsRun run(R"({"analytics": {"latencySeconds": 0}})");
  GameAnalyser::Initialize();
  ASSERT_TRUE(run.Pump([] { return GameAnalyser::Instance()->isInit; }));
  GameDatas::SetGems(5000);
  // Lambdas without captures convert to plain function pointers; they drop the returned Outcome or
  // fix the rank, so all three ways fit one signature.
  const struct {
    void (*unlock)(int id);
    int id;
    const char* kind;
  } cases[] = {
      {[](int id) { ShipUpgrades::UnlockByGems(id); }, 10004, "Gem"},
      {&ShipUpgrades::UnlockByOffer, 10006, "IAP"},
      {[](int id) { ShipUpgrades::SetPlayerUnlockRank(id, 2); }, 10007, "Free"},
  };
  for (const auto& c : cases) c.unlock(c.id);
  std::vector<engine::JsonValue> unlocks;
  // Other analytics events may be in the list, so the unlocks are picked out by name, in the order
  // they were sent.
  for (const engine::JsonValue& event : run.Events("analytics"))
    if (event["name"] == "unlock_ships") unlocks.push_back(event["parameters"]);
  // Must stop the test on a mismatch, because the loop below uses the same index for both lists.
  ASSERT_EQ(unlocks.size(), std::size(cases));
  for (std::size_t i = 0; i < unlocks.size(); ++i) {
    EXPECT_TRUE(S::IsPlayerUnlocked(cases[i].id)) << cases[i].id;
    EXPECT_EQ(unlocks[i], engine::JsonValue({{"index", cases[i].id}, {"type", cases[i].kind}})) << cases[i].id;
  }
}

}  // namespace
