// The classic battle pass, headless, from an input script on a fresh data folder: the home
// board's map button, the map's pass button (the day's first opening offers the VIP row), and
// a tap on a reached level's free box, which takes every reached free reward at once; at the
// last level the view glides up to the premium bonus, which is taken once. Screenshots go into
// screenshots/.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/battlepass/Board_BattlePass.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/events/EventsRun_test.h"

namespace {

using e2e::At;
using e2e::Tap;

// The home board's map button, the map's pass button (the fifth of the mode buttons down the
// right edge), and the second level's boxes while the view still shows the first levels.
constexpr At kHomeMap{0, 3}, kMapPass{4.1f, 1.8f}, kSecondLevelFree{-1.6f, -4.1f}, kOfferConfirm{-1.9f, -1.8f},
    kSecondLevelVip{2.8f, -4.1f};
constexpr int kMapTap = 320, kPassTap = 420, kFreeTap = 520, kCollected = 560;

class BattlePass : public e2e::EventsRun {
 protected:
  // The pass unlocked, the one-time reset run long ago, and the season's kills.
  static void SeedKills(int kills) {
    PlayerPreferences::SetInt("Unlock_BattlePass", 1);
    PlayerPreferences::SetInt("RESET_DATA_070220", 1);
    PlayerPreferences::SetInt("TOTAL_KILLS", kills);
  }
};

TEST_F(BattlePass, TheMapsPassButtonOpensTheBoardAndOneTapCollectsEveryReachedFreeReward) {
  Start({{kMapTap, kHomeMap}, {kPassTap, kMapPass}, {kFreeTap, kSecondLevelFree}});
  SeedKills(900);                                         // levels 1 and 2 reached
  PlayerPreferences::SetInt("FirstUnlockBattlePass", 1);  // the map started this season already
  engine->world().scenes().LoadScene(0);
  RunTo(kPassTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);

  RunTo(kFreeTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardBattlePass) << "the map's pass button opens the pass";
  EXPECT_EQ(Board_BattlePass::IndexUnlocked(), 1);
  EXPECT_EQ(Board_BattlePass::DailyShowPromoIAP(), 1) << "the day's first opening offers the VIP row";
  Screenshot("battlepass");
  e2e::CloseSharedNotice(*engine);  // the player declines the VIP row's offer before collecting
  const int coins = GameDatas::Coins(), energy = GameDatas::Energy();

  RunTo(kCollected);
  EXPECT_EQ(PlayerPreferences::GetInt("BATTLEPASS_COLLECT_FREE0", 0), 1) << "the sweep takes the first level too";
  EXPECT_EQ(PlayerPreferences::GetInt("BATTLEPASS_COLLECT_FREE1", 0), 1);
  EXPECT_EQ(PlayerPreferences::GetInt("BATTLEPASS_COLLECT_FREE2", 0), 0);
  EXPECT_EQ(PlayerPreferences::GetInt("BATTLEPASS_COLLECT_VIDEO_FREE0", 0), 0)
      << "a VIP-0 player's copies wait for a video";
  EXPECT_EQ(GameDatas::Coins(), coins + 3000);
  EXPECT_EQ(GameDatas::Energy(), energy + 20);
  Screenshot("battlepass_collected");
}

TEST_F(BattlePass, TheDailyOffersConfirmBuysTheVipRowAndItsRewardsAreTakenAtOnce) {
  constexpr int kVipTap = 700;
  Start({{kMapTap, kHomeMap}, {kPassTap, kMapPass}, {kFreeTap, kOfferConfirm}, {kVipTap, kSecondLevelVip}});
  SeedKills(900);
  engine->world().scenes().LoadScene(0);
  RunTo(kFreeTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardBattlePass);
  ASSERT_FALSE(Board_BattlePass::IsVipUnlocked());

  // The store answers from its own thread: frames run, a little apart, until it has.
  RunTo(kFreeTap + 4);
  while (!Board_BattlePass::IsVipUnlocked() && engine->framesRun() < kVipTap - 10) {
    engine->Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(Board_BattlePass::IsVipUnlocked()) << "the offer's confirm buys the season's VIP row";
  EXPECT_FALSE(Board_BattlePass::IsVipUnlockedForever());
  RunTo(kVipTap - 10);
  Screenshot("battlepass_vip");
  const int coins = GameDatas::Coins();

  RunTo(kVipTap + 40);
  EXPECT_TRUE(Board_BattlePass::IsCollectedVip(0));
  EXPECT_TRUE(Board_BattlePass::IsCollectedVip(1));
  EXPECT_EQ(GameDatas::Coins(), coins + 3000 + 35000) << "the sweep takes both reached free rewards too";
}

TEST_F(BattlePass, AtTheLastLevelTheViewGlidesUpToThePremiumBonusWhichGivesThreeDaysOnce) {
  // The day's VIP-row offer's close button; the bonus's claim button once the view has glided
  // to the top of the list; the premium gift popup's close button.
  constexpr At kOfferClose{1.9f, -1.8f}, kClaimBonus{0.4f, 1.45f}, kGiftClose{1.6f, -1.4f};
  constexpr int kOfferCloseTap = 520, kClaimTap = 580, kCloseTap = 660, kEnd = 720;
  Start({{kMapTap, kHomeMap},
         {kPassTap, kMapPass},
         {kOfferCloseTap, kOfferClose},
         {kClaimTap, kClaimBonus},
         {kCloseTap, kGiftClose}});
  SeedKills(35000);
  engine->world().scenes().LoadScene(0);
  RunTo(kClaimTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardBattlePass);
  EXPECT_EQ(Board_BattlePass::IndexUnlocked(), 29);
  Screenshot("battlepass_top");

  RunTo(kCloseTap - 10);
  EXPECT_TRUE(Board_BattlePass::IsBattlePassGetFreePremium());
  EXPECT_NEAR(TotalSeconds(GameDatas::GetProExpiryDateTime()), Board_BattlePass::kFreePremiumSeconds, 60);
  Screenshot("battlepass_premium");

  RunTo(kEnd);
  EXPECT_FALSE(Board_BattlePass::TakeFreePremium()) << "taken once";
  Screenshot("battlepass_premium_taken");
}

}  // namespace
