// The tech lab, headless, from an input script on a fresh data folder: the home board's tech
// lab button, row 0 chosen, ten points of stat 0 for coins (the tenth opens an ability and
// its notice), the eleventh press opening the lab-upgrade dialog at the cap, and the gem
// upgrade of the lab with 1500 gems and 30 stars, then the talent tab and, from its own tab
// button, the basic tab again. Screenshots go into
// screenshots/.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "game/upgrades/scene/TechLabLayout.h"
#include "game/upgrades/techlab_board/Board_TechLab.h"
#include "game/upgrades/techlab_board/Stat_Upgrade.h"
#include "game/upgrades/techlab_board/Tech_Basic.h"
#include "game/upgrades/techlab_board/Tech_Popup.h"
#include "tests/e2e/upgrades/UpgradesRun_test.h"

namespace upgrades_e2e {
namespace {

using e2e::At;
namespace L = TechLabLayout;

constexpr At kHomeTechLab{-2.3f, -5};
constexpr At kRow0{L::kRowTapX, L::RowY(0)};
constexpr At kRow0Upgrade{L::kUpgradeX, L::RowY(0)};
constexpr At kPopupExit{L::kPopupExit.x, L::kPopupExit.y}, kPopupConfirm{L::kPopupConfirm.x, L::kPopupConfirm.y};
constexpr At kTabTalent{L::kTabTalent.x, L::kTabTalent.y}, kTabBasic{L::kTabBasic.x, L::kTabBasic.y};

constexpr int kOpenTap = kHomeReady, kRowTap = 360, kFirstPoint = 400, kPointGap = 12, kPoints = 10;
constexpr int kNoticeExit = kFirstPoint + kPoints * kPointGap + 20;
constexpr int kEleventh = kNoticeExit + 20, kConfirm = kEleventh + 30, kTalentTab = kConfirm + 30,
              kBasicTab = kTalentTab + 30;

class TechLab : public UpgradesRun {
 protected:
  Tech_Popup* Popup() { return engine->world().FindObjectOfType<Tech_Popup>(true); }
  bool PopupShown() { return Popup() && Popup()->gameObject().activeInHierarchy(); }
};

TEST_F(TechLab, TenPointsOpenAnAbilityTheEleventhAsksForTheLabAndGemsRaiseIt) {
  Taps taps = {{kOpenTap, kHomeTechLab}, {kRowTap, kRow0}};
  for (int point = 0; point < kPoints; ++point) taps.push_back({kFirstPoint + point * kPointGap, kRow0Upgrade});
  taps.push_back({kNoticeExit, kPopupExit});
  taps.push_back({kEleventh, kRow0Upgrade});
  taps.push_back({kConfirm, kPopupConfirm});
  taps.push_back({kTalentTab, kTabTalent});
  taps.push_back({kBasicTab, kTabBasic});
  Start(taps);
  GameDatas::SetCoins(100000);
  GameDatas::SetGems(1500);
  GameDatas::SetStarCount(30);
  Launch();

  RunTo(kRowTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardUpgrades) << "the home board's tech lab button";
  const Board_TechLab* lab = engine->world().FindObjectOfType<Board_TechLab>();
  ASSERT_NE(lab, nullptr);
  const Stat_Upgrade& wing = *lab->techBasic->allStatUpgrade[2];
  EXPECT_EQ(wing.textPrice->text(), "Free") << "the free first point says so, not \"0\"";
  EXPECT_EQ(e2e::ReadsWithLabel(*wing.textLevel), "Lv 1");
  Screenshot("techlab");

  RunTo(kFirstPoint + kPointGap - 4);
  EXPECT_EQ(Tech_Datas::GetTechStatPoints(0), 1);
  EXPECT_EQ(GameDatas::Coins(), 100000 - 1214) << "the first point";

  RunTo(kNoticeExit - 4);
  EXPECT_EQ(Tech_Datas::GetTechStatPoints(0), 10);
  EXPECT_EQ(Tech_Datas::GetTechStatLevel(0), 1);
  EXPECT_EQ(PlayerPreferences::GetInt("NewAbilityTechLab0", 0), 1);
  EXPECT_TRUE(PopupShown()) << "the new-ability notice";
  Screenshot("new_ability");

  RunTo(kConfirm - 4);
  EXPECT_EQ(Tech_Datas::GetTechStatPoints(0), 10) << "the eleventh press buys nothing at the cap";
  EXPECT_TRUE(PopupShown()) << "the lab-upgrade dialog";
  Screenshot("lab_dialog");

  RunTo(kConfirm + 20);
  EXPECT_EQ(PlayerPreferences::GetInt("TECHLAB_LV", 0), 1);
  EXPECT_EQ(GameDatas::Gems(), 0);
  EXPECT_FALSE(PopupShown());
  Screenshot("lab_level2");

  RunTo(kTalentTab + 10);
  const Board_TechLab* board = engine->world().FindObjectOfType<Board_TechLab>(true);
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->isTabTalent) << "the talent tab";
  Screenshot("talents");

  RunTo(kBasicTab + 10);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardUpgrades);
  EXPECT_FALSE(board->isTabTalent) << "the basic tab button is there on the talent tab";
  Screenshot("basic_again");
}

}  // namespace
}  // namespace upgrades_e2e
