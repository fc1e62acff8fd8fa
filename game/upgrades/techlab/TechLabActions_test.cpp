// The tech lab's actions: ten points to the first cap with the ability they open, the lab's
// gem step behind its star need, the full-upgrade grant that stops at the top, the talent
// purchase behind the VIP gate, the stored selections and the dialog's texts.
#include "game/upgrades/techlab/TechLabActions.h"

#include <gtest/gtest.h>

#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/records/home/Board_Home.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/stage/tutorials/GP_Tutorials.h"

namespace {

using Astrapod::Gameplay::GP_Tutorials;
using TechLabActions::Outcome;

class TechLabActionsTest : public foundation::testing::StoreTest {
 protected:
  TechLabActionsTest() {
    // Step 6 keeps the purchases clear of the special cases at steps 2 and 3. Tests that need one
    // set the step themselves.
    GP_Tutorials::SetIndexTutorial(6);
    GameDatas::SetVipPoints(0);
  }
};

TEST_F(TechLabActionsTest, TenPointsOpenTheFirstAbilityAndTheEleventhAsksForTheLab) {
  GameDatas::SetCoins(100000);
  int spent = 0;
  for (int point = 0; point < 10; ++point) {
    const int before = GameDatas::Coins();
    const TechLabActions::PointResult result = TechLabActions::BuyBasicPoint(0, true);
    ASSERT_EQ(result.outcome, Outcome::Bought) << point;
    if (point == 0) {
      EXPECT_EQ(before - GameDatas::Coins(), 1214);
    }
    // The spending is summed from the balance, so the test does not depend on the price of each
    // later point.
    spent += before - GameDatas::Coins();
    // The loop counts from 0, so the tenth point is `point == 9`. It reports ability index 0,
    // while the stored ability level becomes 1.
    EXPECT_EQ(result.newAbility, point == 9 ? 0 : -1) << point;
  }
  EXPECT_EQ(Tech_Datas::GetTechStatPoints(0), 10);
  EXPECT_EQ(Tech_Datas::GetTechStatLevel(0), 1);
  EXPECT_TRUE(TechLabActions::HasNewAbility(0));
  EXPECT_EQ(PlayerPreferences::GetInt("NewAbilityTechLab0", 0), 1);
  EXPECT_TRUE(Board_Home::backFromUpdate());
  const int coins = GameDatas::Coins();
  EXPECT_EQ(coins, 100000 - spent);
  // Lab level 0 caps a stat at 10 points. The unchanged balance below shows that the refusal comes
  // before any spending.
  EXPECT_EQ(TechLabActions::BuyBasicPoint(0, true).outcome, Outcome::AtCap);
  EXPECT_EQ(GameDatas::Coins(), coins);
}

TEST_F(TechLabActionsTest, TooFewCoinsBuyNothingExceptTheTutorialsFirstPoint) {
  GameDatas::SetCoins(100);
  EXPECT_EQ(TechLabActions::BuyBasicPoint(1, false).outcome, Outcome::NotEnoughCoins);
  EXPECT_EQ(Tech_Datas::GetTechStatPoints(1), 0);
  EXPECT_EQ(GameDatas::Coins(), 100);
  // In this step a stat without points gets its first one even when the coins fall short.
  GP_Tutorials::SetIndexTutorial(2);
  EXPECT_EQ(TechLabActions::BuyBasicPoint(1, false).outcome, Outcome::Bought);
  // The price is above 100, so the balance stops at 0 instead of going negative.
  EXPECT_EQ(GameDatas::Coins(), 0);
  // The stat now has one point, so the grant no longer applies although the step is still 2.
  EXPECT_EQ(TechLabActions::BuyBasicPoint(1, false).outcome, Outcome::NotEnoughCoins) << "only the first point";
  EXPECT_FALSE(Board_Home::backFromUpdate()) << "not back home";
}

TEST_F(TechLabActionsTest, TheLockedSecretWeaponIsBoughtForItsUnlockPrice) {
  // This is exactly the unlock price: an ordinary purchase needs enough coins, and it leaves 0.
  GameDatas::SetCoins(2000);
  ASSERT_FALSE(Tech_Datas::IsStatUnlocked(4));
  EXPECT_EQ(TechLabActions::BuyBasicPoint(4, false).outcome, Outcome::Bought);
  EXPECT_EQ(GameDatas::Coins(), 0);
  EXPECT_EQ(PlayerPreferences::GetInt("STAT_UNLOCKED4", 0), 1);
  EXPECT_EQ(Tech_Datas::GetTechStatPoints(4), 1);
}

TEST_F(TechLabActionsTest, TheLabRisesForGemsOnlyOnceTheStarsReachItsNeed) {
  GameDatas::SetGems(1500);
  // One star short of the need of 30, with the gems exactly enough, so only the stars can cause
  // the refusal.
  GameDatas::SetStarCount(29);
  EXPECT_FALSE(TechLabActions::UpgradeLab(true));
  EXPECT_EQ(GameDatas::Gems(), 1500);
  EXPECT_EQ(Tech_Datas::GetTechLabLevel(), 0);
  GameDatas::SetStarCount(30);
  EXPECT_TRUE(TechLabActions::UpgradeLab(true));
  EXPECT_EQ(GameDatas::Gems(), 0);
  EXPECT_EQ(GameDatas::StarCount(), 30) << "stars are not spent";
  EXPECT_EQ(PlayerPreferences::GetInt("TECHLAB_LV", 0), 1);
  // The cap follows the new lab level at once: 10 * 1 + 10.
  EXPECT_EQ(TechLabActions::PointsCap(), 20);
}

TEST_F(TechLabActionsTest, TheFullUpgradeGrantFillsTheNextLevelAndNeverPassesTheTop) {
  // Starting from 3, the grant reaches level 4, whose cap is 10 * 4 + 10 = 50 points, with ability
  // 4 + 1 = 5.
  Tech_Datas::SetTechLabLevel(3);
  TechLabActions::FullUpgradeGrant(false);
  EXPECT_EQ(Tech_Datas::GetTechLabLevel(), 4);
  for (int stat = 0; stat < TechLabActions::kBasicStats; ++stat) {
    EXPECT_EQ(Tech_Datas::GetTechStatPoints(stat), 50);
    EXPECT_EQ(Tech_Datas::GetTechStatLevel(stat), 5);
  }
  EXPECT_FALSE(TechLabActions::HasNewAbility(0)) << "no marks";
  // At the top the level stays 34 and the points fill to 350. The ability would be 35 but is held
  // at 10.
  Tech_Datas::SetTechLabLevel(Tech_Datas::MAX_LV_TECHLAB);
  TechLabActions::FullUpgradeGrant(false);
  EXPECT_EQ(Tech_Datas::GetTechLabLevel(), 34);
  EXPECT_EQ(Tech_Datas::GetTechStatPoints(2), 350);
  EXPECT_EQ(Tech_Datas::GetTechStatLevel(2), 10);
  EXPECT_EQ(TechLabActions::LabLevelText(), "Tech lab: <color=#FF9C1C>35</color>");
}

TEST_F(TechLabActionsTest, ATalentClosedByVipIsNotSoldAndOpenOnesAreAdvised) {
  GameDatas::SetCoins(1000000);
  int quest = -1;
  // The hook is replaced to record which quest index the purchase reports. The start value -1
  // would show that it was never called.
  ProgressHooks::Current().OnUpdateQuestValue = [&quest](int index, int) { quest = index; };
  EXPECT_EQ(TechLabActions::BuyTalentPoint(5, false).outcome, Outcome::ClosedByVip) << "talent 0 needs VIP 3";
  EXPECT_EQ(Tech_Datas::GetTechStatPoints(5), 0);
  EXPECT_EQ(GameDatas::Coins(), 1000000);
  // Stat 6 is talent 1, which is open at VIP 0, unlike talent 0 behind stat 5.
  EXPECT_EQ(TechLabActions::BuyTalentPoint(6, false).outcome, Outcome::Bought);
  EXPECT_EQ(quest, 9) << "a talent point counts for daily quest 9";
  // Stat 6 has one point of the ten allowed, and the remaining coins cover the next one.
  EXPECT_TRUE(TechLabActions::IsCanUpgradeTalent());
  GameDatas::SetCoins(0);
  EXPECT_FALSE(TechLabActions::IsCanUpgradeTalent());
}

TEST_F(TechLabActionsTest, AStoredSelectionNamingNoRowReadsAsTheDefaultRow) {
  // The same stored number is read by both tabs. 4 and 5 sit on either side of the border between
  // them, 11 is the last talent, and -1, 12 and 99 name no row in either.
  const struct {
    int stored, basic, talent;
  } cases[] = {{-1, 2, 6}, {0, 0, 6}, {4, 4, 6}, {5, 2, 5}, {11, 2, 11}, {12, 2, 6}, {99, 2, 6}};
  for (const auto& c : cases) {
    PlayerPreferences::SetInt("TECH_STATBASIC_CURRENT", c.stored);
    PlayerPreferences::SetInt("TECH_STATTALENT_CURRENT", c.stored);
    EXPECT_EQ(TechLabActions::SelectedBasicStat(), c.basic) << c.stored;
    EXPECT_EQ(TechLabActions::SelectedTalentStat(), c.talent) << c.stored;
  }
}

TEST_F(TechLabActionsTest, TheDialogNamesTheNextLevelAndItsNotesUntilLevelNine) {
  GameDatas::SetStarCount(12);
  TechLabActions::DialogTexts texts = TechLabActions::LabDialog();
  EXPECT_FALSE(texts.atCap);
  // Stored level 0 is shown as 1, so the notice ends with the next shown level, 2.
  EXPECT_EQ(texts.notice.substr(texts.notice.size() - 2), " 2");
  EXPECT_NE(texts.description.find("\n"), std::string::npos);
  EXPECT_FLOAT_EQ(texts.titleHeight, 2.55f);
  EXPECT_EQ(texts.cost, "<sprite=1> 1500");
  EXPECT_EQ(texts.condition.substr(texts.condition.find("<sprite")), "<sprite=3> 12/30");
  // Level 9 is the first without notes, so the description is empty and the title height is back
  // at its default.
  Tech_Datas::SetTechLabLevel(9);
  texts = TechLabActions::LabDialog();
  EXPECT_TRUE(texts.description.empty());
  EXPECT_FLOAT_EQ(texts.titleHeight, 1);
  // At the top level the cost and the star line are empty, and the bar counts as full without any
  // stars being set for it.
  Tech_Datas::SetTechLabLevel(34);
  texts = TechLabActions::LabDialog();
  EXPECT_TRUE(texts.atCap);
  EXPECT_TRUE(texts.cost.empty());
  EXPECT_TRUE(TechLabActions::StarProgressText().empty());
  EXPECT_FLOAT_EQ(TechLabActions::StarProgress(), 1);
}

// The lab's line: its shown level out of 35 and the stars towards the next one, full and
// without a star line at the top level.
TEST_F(TechLabActionsTest, TheLabLineShowsItsLevelOutOf35AndTheStarsForTheNext) {
  // The rows cover a half-filled bar, more stars than needed, none at all and the top level. With
  // 500 of 130 stars the text keeps the real count while the bar stops at 1.
  const struct {
    int lab, stars;
    const char* level;
    const char* starLine;
    float bar;
  } cases[] = {
      {0, 15, ": <color=#FF9C1C>1/35</color>", "<sprite=3> 15/30", 0.5f},
      {2, 500, ": <color=#FF9C1C>3/35</color>", "<sprite=3> 500/130", 1},
      {33, 0, ": <color=#FF9C1C>34/35</color>", "<sprite=3> 0/1680", 0},
      {34, 0, ": <color=#FF9C1C>35</color>", "", 1},
  };
  for (const auto& c : cases) {
    Tech_Datas::SetTechLabLevel(c.lab);
    GameDatas::SetStarCount(c.stars);
    const std::string level = TechLabActions::LabLevelText();
    // Only the end of the line is compared, from the colon on, so the translated label in front
    // does not matter.
    EXPECT_EQ(level.substr(level.size() - std::string(c.level).size()), c.level) << c.lab;
    EXPECT_EQ(TechLabActions::StarProgressText(), c.starLine) << c.lab;
    EXPECT_FLOAT_EQ(TechLabActions::StarProgress(), c.bar) << c.lab;
  }
}

}  // namespace
