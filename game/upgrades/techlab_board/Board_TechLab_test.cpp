// The tech lab board from its template: the stored row (a stored value naming no row selects
// the default), the selected row's upgrade button, the gem choice of the dialog and the other
// choice, which opens the full-upgrade offer with the grant.
#include "game/upgrades/techlab_board/Board_TechLab.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/shop/tech_offer/Popup_UpgradeTechIAP.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/upgrades/scene/UpgradeTemplates.h"
#include "game/upgrades/talents/Board_Talents.h"
#include "game/upgrades/techlab_board/Ability.h"
#include "game/upgrades/techlab_board/Stat_Upgrade.h"
#include "game/upgrades/techlab_board/Tech_Basic.h"
#include "game/upgrades/techlab_board/Tech_Popup.h"
#include "game/upgrades/techlab_board/Tech_Stat.h"
#include "game/upgrades/techlab_board/Tech_TalentView.h"

namespace {

// Builds the board from its template on top of the store fixture; the tests drive the handlers
// directly and read the result from the scene objects and the store.
class TechLabBoardTest : public foundation::testing::StoreTest {
 protected:
  TechLabBoardTest() {
    // Step 6 is not the one Tech_Basic reacts to, so opening the board leaves the first-point
    // pointer and the step alone.
    Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(6);
    RegisterUpgradeTemplates();
    engine::GameObject* object = engine::Instantiate(*engine::Resources::Load("Boards/Board_Upgrades"));
    board = object->GetComponent<Board_TechLab>();
    basic = board->techBasic.get();
  }
  Board_TechLab* board = nullptr;
  Tech_Basic* basic = nullptr;
};

TEST_F(TechLabBoardTest, AStoredRowNamingNoStatSelectsTheDefaultRow) {
  // 9 is beyond the five basic rows, so the selection has to fall back to stat 2.
  PlayerPreferences::SetInt("TECH_STATBASIC_CURRENT", 9);
  board->OpenBoard();
  ASSERT_NE(basic->selected(), nullptr);
  EXPECT_EQ(basic->selected()->statIndex, 2);
  EXPECT_TRUE(basic->selected()->btnUpgrade->activeSelf());
  EXPECT_FALSE(basic->allStatUpgrade[0]->btnUpgrade->activeSelf()) << "only the selected row sells";
  // Written after the first opening, since selecting a row there stores that row; the second
  // opening has to read the 4 afresh.
  PlayerPreferences::SetInt("TECH_STATBASIC_CURRENT", 4);
  board->CloseBoard();
  board->OpenBoard();
  EXPECT_EQ(basic->selected()->statIndex, 4);
}

TEST_F(TechLabBoardTest, OnlyTheSelectedRowBuysAndTheDialogsGemChoiceRaisesTheLab) {
  GameDatas::SetCoins(100000);
  board->OpenBoard();
  // Called directly on row 0 while the default row is selected: the handler returns before it buys
  // anything.
  basic->OnUpgradeTechStat(*basic->allStatUpgrade[0]);
  EXPECT_EQ(Tech_Datas::GetTechStatPoints(0), 0) << "row 0 is not selected";
  basic->OnSelectTechStat(*basic->allStatUpgrade[0]);
  basic->OnUpgradeTechStat(*basic->allStatUpgrade[0]);
  EXPECT_EQ(Tech_Datas::GetTechStatPoints(0), 1);
  // Exactly the price of the first lab level, so the balance ends at 0.
  GameDatas::SetGems(1500);
  GameDatas::SetStarCount(30);
  basic->OnPressedButtonUpgrageTechLab();
  Tech_Popup& popup = *basic->techPopupScript;
  EXPECT_TRUE(popup.IsShown());
  popup.OnPressedButtonConfirm();
  EXPECT_FALSE(popup.IsShown());
  EXPECT_EQ(Tech_Datas::GetTechLabLevel(), 1);
  EXPECT_EQ(GameDatas::Gems(), 0);
}

TEST_F(TechLabBoardTest, TheOtherChoiceOpensTheOfferWhoseGrantFillsTheNextLevel) {
  board->OpenBoard();
  Tech_Datas::SetTechLabLevel(3);
  // Any choice but 1 opens the offer and returns, with the grant held as a callback until
  // OnPurchased.
  basic->OnAcceptToUpgrade(0);
  EXPECT_EQ(Tech_Datas::GetTechLabLevel(), 3) << "nothing until the offer is bought";
  Popup_UpgradeTechIAP::OnPurchased();
  EXPECT_EQ(Tech_Datas::GetTechLabLevel(), 4);
  // Lab level 4 caps a stat at 10 * 4 + 10 = 50 points, which is stat level 5 at ten points a
  // level.
  EXPECT_EQ(Tech_Datas::GetTechStatPoints(3), 50);
  EXPECT_EQ(Tech_Datas::GetTechStatLevel(3), 5);
  Popup_UpgradeTechIAP::OnPurchased();
  EXPECT_EQ(Tech_Datas::GetTechLabLevel(), 4) << "a grant runs once";
}

TEST_F(TechLabBoardTest, ThePanelShowsTheOpenAbilitiesAndExpandingMarksTheNewOneSeen) {
  // 29 points are the last before the cap of lab level 2 (10 * 2 + 10 = 30), so one purchase
  // reaches stat level 3 and opens the icon with index 2.
  Tech_Datas::SetTechStatPoints(0, 29);
  Tech_Datas::SetTechStatLevel(0, 2);
  Tech_Datas::SetTechLabLevel(2);
  GameDatas::SetCoins(1000000);
  PlayerPreferences::SetInt("TECH_STATBASIC_CURRENT", 0);
  board->OpenBoard();
  basic->OnUpgradeTechStat(*basic->selected());  // the thirtieth point opens ability 2
  EXPECT_TRUE(basic->techPopupScript->IsShown());
  EXPECT_TRUE(basic->dotFocus->activeSelf());
  // Stat level 3 opens icons 0, 1 and 2, since SetListStatAbility compares the index with the
  // level.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(basic->allStatAbility[static_cast<std::size_t>(i)]->isActive(), i < 3) << i;
  // The label shows the Level from the ability table, so it need not match the icon's index.
  EXPECT_EQ(basic->allStatAbility[2]->textLevel->text(), "Lv4");
  const Ability& announced = *basic->techPopupScript->statAbi;
  EXPECT_TRUE(announced.isActive()) << "the notice shows the ability just opened";
  EXPECT_EQ(announced.iconRenderer->sprite().name, basic->allStatAbility[2]->iconRenderer->sprite().name);
  EXPECT_EQ(announced.textLevel->text(), "Lv4");
  basic->OnPressedButtonTip();
  EXPECT_TRUE(basic->isExpanded());
  EXPECT_TRUE(basic->parentAbilities->activeSelf());
  EXPECT_FALSE(basic->parentDisplayStats->activeSelf());
  EXPECT_FALSE(basic->dotFocus->activeSelf());
  // The default of -1 tells a flag written as 0 from one that was never stored.
  EXPECT_EQ(PlayerPreferences::GetInt("NewAbilityTechLab0", -1), 0);
  basic->allStatAbility[1]->OnPressedButtonAbility();
  EXPECT_EQ(basic->textAbiName->text(), "Regeneration");
  board->CloseBoard();
  board->OpenBoard();
  EXPECT_FALSE(basic->isExpanded()) << "shown again, the panel starts collapsed";
}

// The price (digits and coin, or the hint's two lines) lies inside its background, whose width
// follows the price.
TEST_F(TechLabBoardTest, ThePriceBackgroundIsAsWideAsThePriceAndHoldsIt) {
  constexpr float kPrice = Stat_Upgrade::kPriceBarHeight, kHint = Stat_Upgrade::kHintBarHeight;
  // Widths come from 1 + 0.225 a character, held between 1.6 and 2.8: four digits and the coin
  // give 2.125, one digit and the coin 1.45, raised to 1.6, and text of eight characters already
  // reaches 2.8.
  const struct {
    int stat, points;
    engine::Vector2 size;
  } cases[] = {
      {0, 0, {1 + 0.225f * 5, kPrice}},  // 1214 coins and the coin glyph
      {2, 0, {1.6f, kPrice}},            // the free first point: "Free"
      {4, 0, {1 + 0.225f * 5, kPrice}},  // the secret weapon's unlock for 2000
      {1, 9, {1 + 0.225f * 6, kPrice}},  // 12540 coins
      {1, 10, {2.8f, kHint}},            // at the cap: the hint to raise the lab, never wider than 2.8
  };
  for (const auto& c : cases) {
    // Points are stored before OpenBoard because Init rereads them for the rows; the lab stays at
    // level 0, so 10 points is its cap.
    Tech_Datas::SetTechStatPoints(c.stat, c.points);
    board->OpenBoard();
    const Stat_Upgrade& row = *basic->allStatUpgrade[static_cast<std::size_t>(c.stat)];
    const std::string shown = std::to_string(c.stat) + " at " + std::to_string(c.points) + ": " + row.textPrice->text();
    EXPECT_NEAR(row.priceBarRenderer->size().x, c.size.x, 1e-5f) << shown;
    EXPECT_NEAR(row.priceBarRenderer->size().y, c.size.y, 1e-5f) << shown;
    const engine::TextLayout& text = row.textPrice->layout();
    EXPECT_LE(text.width, row.priceBarRenderer->size().x - Stat_Upgrade::kPriceInset + 1e-4f) << shown;
    EXPECT_LE(text.height, row.priceBarRenderer->size().y + 1e-4f) << shown;
  }
}

TEST_F(TechLabBoardTest, TalentRowsFollowTheVipOrderAndALockedTalentIsNotSold) {
  GameDatas::SetVipPoints(0);
  // Plenty of coins, so an unchanged balance can only mean that the lock refused the sale.
  GameDatas::SetCoins(1000000);
  board->OpenBoard();
  Tech_TalentView& talents = *board->techTalent;
  const int order[] = {6, 7, 8, 5, 9, 10, 11};
  for (int row = 0; row < 7; ++row)
    EXPECT_EQ(talents.parentTalentStats[static_cast<std::size_t>(row)]->statIndex, order[row]);
  Tech_Stat& locked = *talents.parentTalentStats[3];  // stat 5 needs VIP 3
  EXPECT_TRUE(locked.lockObject->activeSelf());
  EXPECT_NE(locked.textPrice->text().find(" 3</color>"), std::string::npos);
  // Called past the disabled collider, to show that the sale itself is refused and not just the
  // tap.
  talents.OnUpgradeTechStat(locked);
  EXPECT_EQ(Tech_Datas::GetTechStatPoints(5), 0);
  EXPECT_EQ(GameDatas::Coins(), 1000000);
  EXPECT_FALSE(talents.btnUse->activeSelf()) << "a locked talent cannot be used";
  // A locked row's upgrade button is grey, says so and takes no tap; an open row's sells.
  const auto button = [](const Tech_Stat& row) {
    return std::make_tuple(row.textUpgrade->text(), row.btnIcon->material().GetFloat("_EffectAmount"),
                           row.btnIcon->GetComponent<engine::Collider2D>()->enabled());
  };
  EXPECT_EQ(button(locked), std::make_tuple(std::string("Locked"), 1.f, false));
  EXPECT_EQ(button(*talents.parentTalentStats[0]), std::make_tuple(std::string("Upgrade"), 0.f, true));
}

TEST_F(TechLabBoardTest, UseChoosesTheTalentAndASecondPressClearsIt) {
  board->OpenBoard();
  Tech_TalentView& talents = *board->techTalent;
  ASSERT_EQ(talents.selected()->statIndex, 6) << "the default row";
  talents.OnPressedButtonUseTalent();
  // The stored value is a talent index, not the row (0) or the stat (6).
  EXPECT_EQ(Board_Talents::GetTalentIndex(), 1);
  EXPECT_TRUE(talents.parentTalentStats[0]->tagUse->activeSelf());
  talents.OnPressedButtonUseTalent();
  EXPECT_EQ(Board_Talents::GetTalentIndex(), -1);
  EXPECT_FALSE(talents.parentTalentStats[0]->tagUse->activeSelf());
}

TEST_F(TechLabBoardTest, AGemUpgradeRebuildsTheTalentRowsForTheNewCap) {
  // 10 points is the cap at lab level 0, so the row shows the hint in place of a price.
  Tech_Datas::SetTechStatPoints(6, 10);
  board->OpenBoard();
  Tech_Stat& row = *board->techTalent->parentTalentStats[0];
  EXPECT_EQ(row.textPrice->text(), "Upgrade the tech lab first");
  GameDatas::SetGems(1500);
  GameDatas::SetStarCount(30);
  // This goes through the basic tab, whose refresh must also reach the talent rows. `row` is read
  // again afterwards, so the rebuild has to refill that object rather than replace it.
  basic->OnAcceptToUpgrade(1);
  EXPECT_EQ(row.textPrice->text(), Tech_Datas::GetStringPriceRow(6, 10));
  // Guards against both sides of the check above still being the hint.
  EXPECT_NE(row.textPrice->text(), "Upgrade the tech lab first");
}

}  // namespace
