// The droid board's actions: the unlock behind the star threshold, the free first droid's
// video, the gem unlock, the level-up that always reads level 0, and the labels.
#include "game/upgrades/droids/DroidActions.h"

#include <gtest/gtest.h>

#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/ship/droids/Droid_Data_Balance.h"

namespace {

using DroidActions::Outcome;

// The tests count on starting with no droid bought: an owned droid 101 would answer Owned where
// the first test expects NoStars.
class DroidActionsTest : public foundation::testing::StoreTest {};

TEST_F(DroidActionsTest, TheFirstDroidWaitsForItsStarsThenForAVideo) {
  GameDatas::SetStarCount(49);
  // Kept to show at the end that the video unlock leaves the gems as they were.
  const int gems = GameDatas::Gems();
  EXPECT_EQ(DroidActions::UnlockText(101), "Unlock <sprite=1> 0\n<sprite=3> 49/50");
  EXPECT_EQ(DroidActions::Unlock(101), Outcome::NoStars);
  // Exactly the threshold is enough; one star fewer was refused above.
  GameDatas::SetStarCount(50);
  EXPECT_EQ(DroidActions::UnlockText(101), "<sprite=4> Unlock");
  EXPECT_EQ(DroidActions::Unlock(101), Outcome::NeedsVideo);
  // NeedsVideo alone must not hand over the droid.
  EXPECT_FALSE(Droid_Data_Balance::IsBought(101));
  DroidActions::UnlockAfterVideo(101);
  EXPECT_TRUE(Droid_Data_Balance::IsBought(101));
  EXPECT_EQ(GameDatas::Gems(), gems);
  EXPECT_EQ(DroidActions::Unlock(101), Outcome::Owned);
}

TEST_F(DroidActionsTest, TheLastDroidNeedsBothItsGemsAndItsStars) {
  // The gems match the price exactly, so only the missing star can cause the refusal.
  GameDatas::SetGems(800);
  GameDatas::SetStarCount(249);
  EXPECT_EQ(DroidActions::Unlock(103), Outcome::NoStars);
  // A refusal for stars must not have charged the gems already found sufficient.
  EXPECT_EQ(GameDatas::Gems(), 800);
  GameDatas::SetStarCount(250);
  EXPECT_EQ(DroidActions::UnlockText(103), "Unlock <sprite=1> 800\n<sprite=3> <color=green>250</color>/250");
  EXPECT_EQ(DroidActions::Unlock(103), Outcome::Done);
  EXPECT_EQ(GameDatas::Gems(), 0);
  EXPECT_TRUE(Droid_Data_Balance::IsBought(103));
  // The result does not depend on the stars, because Unlock tests gems first.
  GameDatas::SetGems(499);
  EXPECT_EQ(DroidActions::Unlock(102), Outcome::NoGems);
}

TEST_F(DroidActionsTest, EveryLevelUpChargesLevelZerosPriceAndStoresLevelOne) {
  GameDatas::SetCoins(10000);
  EXPECT_EQ(DroidActions::CoinPriceText(101), "+1 lvl <sprite=0> 263");
  EXPECT_EQ(DroidActions::GemPriceText(101), "+1 lvl <sprite=1> 1");
  EXPECT_EQ(DroidActions::LevelUpByCoins(101), Outcome::Done);
  EXPECT_EQ(DroidActions::LevelUpByCoins(101), Outcome::Done);
  // Two charges of 263 make 526, leaving 9474.
  EXPECT_EQ(GameDatas::Coins(), 10000 - 2 * 263);
  // The stored value is read directly by its key, not through the droid data.
  EXPECT_EQ(PlayerPreferences::GetInt("DROID_LEVEL101", 0), 1);
  // With no gems, even the price of 1 is out of reach.
  GameDatas::SetGems(0);
  EXPECT_EQ(DroidActions::LevelUpByGems(101), Outcome::NoGems);
  EXPECT_EQ(DroidActions::AttackText(101), "ATK:\t500");
}

}  // namespace
