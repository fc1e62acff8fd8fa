// The revive board's gem offer from its template: the group it offers by the special offers'
// state, the grant with the first-purchase bonus, the purchase counted toward the offer that
// runs, and when the panel closes after a purchase.
#include "game/shop/reborn/Board_Reborn_IAP.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/shop/gems/Board_ShopGems.h"

namespace {

using G = Board_ShopGems;

// Each test starts from a newly built panel that has not been opened, on a clock that moves only
// through Pass. The tests call OpenBoard themselves once their saved values are set.
class RebornOfferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRebornOfferTemplate();
    // A notice with just its component is enough here: the VIP test closes it through the shared
    // instance.
    engine::Resources::RegisterTemplate(Popup_Notices::kTemplate,
                                        [](engine::GameObject& root) { root.AddComponent<Popup_Notices>(); });
    clock.SetLocal(0, 2026, 3, 4, 10);  // a Wednesday
    // Launches and the stage target are cached once read: the bonus stays hidden below five.
    PlayerPreferences::SetInt("OPEN_GAME", 4);
    PlayerPreferences::SetInt("StageTarget", 15);
    panel =
        engine::Instantiate(*engine::Resources::Load(Board_Reborn_IAP::kTemplate))->GetComponent<Board_Reborn_IAP>();
  }
  // Fractions of an hour are kept down to the second: 5.5 hours move the clock by 19,800 seconds.
  void Pass(double hours) { clock.clock->Advance(std::chrono::seconds(static_cast<std::int64_t>(hours * 3600))); }
  // Gives -1 with no group shown, the group's index with exactly one, and 9 as soon as a second is
  // active: groups 0 and 2 together turn 0 into 9, which no expected index matches.
  int ShownGroup() const {
    int shown = -1;
    for (std::size_t g = 0; g < panel->allGroups.size(); ++g)
      if (panel->allGroups[g]->activeSelf()) shown = shown == -1 ? static_cast<int>(g) : 9;
    return shown;
  }
  // Plays the store's answer without a store. indexPurchase has to be set first, as it tells the
  // panel which cell was pressed; the product id is taken by the same index.
  void Buy(int cell) {
    panel->indexPurchase = cell;
    panel->OnPurchased(Board_Reborn_IAP::allIdProducts[static_cast<std::size_t>(cell)], true);
  }

  foundation::testing::ManualClockRun clock;
  Board_Reborn_IAP* panel = nullptr;
};

// Two purchases use up the first offer and one uses up the sale: with 1 bought group 0 still
// shows, with 2 the sale follows, and with 2 and 1 the plain packs remain.
TEST_F(RebornOfferTest, OffersTheFirstOfferPacksThenTheSaleThenThePlainPacks) {
  const struct { int firstBought, saleBought, group; } cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {2, 1, 2}};
  for (const auto& c : cases) {
    G::SetCountPurchaseOfferPacks(c.firstBought);
    G::SetCountPurchaseOfferPacks2(c.saleBought);
    panel->OpenBoard();
    EXPECT_EQ(ShownGroup(), c.group) << c.firstBought << " first, " << c.saleBought << " sale bought";
    EXPECT_EQ(panel->header->activeSelf(), c.group != 2);
    // Closed in each pass, so that the next OpenBoard has to choose the group again.
    panel->OnPressedButtonBack();
    EXPECT_FALSE(panel->gameObject().activeSelf());
  }
  EXPECT_TRUE(PlayerPreferences::HasKey("TIME_PURCHASE_LIMIT")) << "the first showing stamped the first special offer";
  const Shop_Cell& cell = *panel->allShopcells[4];
  EXPECT_EQ(cell.textValues->text(), "<sprite=1>8,500");
  EXPECT_EQ(cell.textCost->text(), "Opps!") << "no store in this run";
  EXPECT_EQ(cell.textVipPoint->text(), Shop_Cell::VipPointText(30));
}

TEST_F(RebornOfferTest, APlainPackMarksTheSaleBoughtAndCloses) {
  G::SetCountPurchaseOfferPacks(2);
  G::StartSaleOfferPacks();
  Pass(5.5);  // the sale period is over
  GameDatas::SetGems(10);
  // A VIP rise would hold the panel open behind its notice, so the closing expected below needs a
  // purchase that raises no level.
  GameDatas::SetVipPoints(20);
  panel->OpenBoard();
  ASSERT_EQ(ShownGroup(), 2);
  EXPECT_EQ(panel->textGems->text(), "10");
  Buy(6);
  EXPECT_EQ(GameDatas::Gems(), 860);
  EXPECT_EQ(panel->textGems->text(), "860");
  EXPECT_EQ(G::CountPurchaseOfferPacks2(), 1) << "the sale offer never opens again";
  EXPECT_FALSE(panel->gameObject().activeSelf());
  panel->OpenBoard();
  EXPECT_EQ(ShownGroup(), 2);
}

TEST_F(RebornOfferTest, TheBonusMultipliesTheGemsAndHidesItsLabelsOnce) {
  PlayerPreferences::SetInt("OPEN_GAME", 5);  // read before any cache
  GameDatas::SetVipPoints(20);
  GameDatas::SetGems(0);
  panel->OpenBoard();
  ASSERT_TRUE(G::IsFirstPurchase());
  Shop_Cell& cell = *panel->allShopcells[0];
  ASSERT_TRUE(cell.textFirstPurchaseValue->transform().parent()->gameObject().activeSelf());
  // Read before the purchase, which ends the bonus.
  const float m = G::FirstPurchaseAmount();
  Buy(0);
  // The product is cut to whole gems, and starting from 0 makes the balance equal the grant.
  EXPECT_EQ(GameDatas::Gems(), static_cast<int>(1200 * m));
  EXPECT_FALSE(G::IsFirstPurchase());
  EXPECT_FALSE(cell.textFirstPurchaseValue->transform().parent()->gameObject().activeSelf());
  EXPECT_FALSE(cell.textBonus->transform().parent()->gameObject().activeSelf());
  EXPECT_TRUE(panel->tagHotSales[0]->activeSelf());
}

// With one bought before, this purchase uses up the offer's two, so closing the notice closes the
// panel too. With none bought before, one purchase remains and the panel stays.
TEST_F(RebornOfferTest, AVipRiseKeepsThePanelUntilTheNoticeClosesWhenTheOfferIsUsedUp) {
  const struct {
    int firstBought;
    bool closesWithNotice;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& c : cases) {
    G::SetCountPurchaseOfferPacks(c.firstBought);
    // The first pass starts below ten points and takes 5; its purchase brings the points up, so
    // the second pass takes 54 and crosses a later level.
    GameDatas::SetVipPoints(GameDatas::VipPoints() < 10 ? 5 : 54);  // one purchase short of the next level
    panel->OpenBoard();
    Buy(c.firstBought == 1 ? 2 : 1);
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "the notice tells of the new level first";
    Popup_Notices* notice = Popup_Notices::Shared();
    ASSERT_NE(notice, nullptr);
    notice->OnPressedButtonExit();
    EXPECT_EQ(panel->gameObject().activeSelf(), !c.closesWithNotice) << c.firstBought << " bought before";
    panel->OnPressedButtonBack();
  }
  EXPECT_EQ(panel->textCountOfferQuantity->text(), G::RemainingPurchasesText(1)) << "one of two bought";
}

TEST_F(RebornOfferTest, AFailedPurchaseOnlyHidesTheOverlay) {
  panel->OpenBoard();
  const int gems = GameDatas::Gems();
  panel->indexPurchase = 0;
  // Switched on by hand, as no button press started this purchase.
  panel->loadingObject->SetActive(true);
  panel->OnPurchased(7, false);
  EXPECT_FALSE(panel->loadingObject->activeSelf());
  EXPECT_EQ(GameDatas::Gems(), gems);
  EXPECT_EQ(G::CountPurchaseOfferPacks(), 0);
  EXPECT_TRUE(panel->gameObject().activeSelf());
}

}  // namespace
