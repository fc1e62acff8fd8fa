// The not-enough notices carrying the buy-more offers: the notice shown where the shop provides
// it, the combo's grant with the bonus, which purchases close the notice, and the coin packs'
// presentation by the tech lab's level.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/shop/buymore/BuyMoreTemplates.h"
#include "game/shop/buymore/Popup_BuyMoreCoins.h"
#include "game/shop/buymore/Popup_BuyMoreGems.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/shop/gems/Board_ShopGems.h"

namespace {

using G = Board_ShopGems;

// Runs the notices on hand-set time and stored preferences. No test goes through the store:
// purchases are reported straight to OnPurchased, so a test sees just what the popup does with a
// result.
class BuyMoreNotices : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterBuyMoreTemplates();
    clock.SetLocal(0, 2026, 3, 4, 10);
    // Launches and the stage target are cached once read: the bonus stays hidden below five.
    PlayerPreferences::SetInt("OPEN_GAME", 4);
    PlayerPreferences::SetInt("StageTarget", 15);
    GameDatas::SetVipPoints(20);  // no new level from the packs bought here
  }
  // Opens the notice by the same call the game uses, so OnEnable has filled the popup before a
  // test reads it. The popup component sits on the notice's own object, hence the lookup through
  // the shared host.
  static Popup_BuyMoreGems& ShowNoGems() {
    Popup_Notices::NoGems({});
    Popup_Notices* host = Popup_Notices::Shared(Popup_Notices::kNoGemsTemplate);
    return *host->gameObject().GetComponent<Popup_BuyMoreGems>();
  }
  // Does what a press and a successful store answer would do together. indexPack has to be set
  // first, because OnPurchased takes the gem amount from it and uses the product id only for the
  // combo check and the VIP points.
  static void BuyPack(Popup_BuyMoreGems& popup, int pack) {
    popup.indexPack = pack;
    popup.OnPurchased(Popup_BuyMoreGems::idGemPacks[static_cast<std::size_t>(pack)], true);
  }

  foundation::testing::ManualClockRun clock;
};

TEST_F(BuyMoreNotices, TheNotEnoughGemsNoticeCarriesThePacksOfTheOfferThatRuns) {
  Popup_BuyMoreGems& popup = ShowNoGems();
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(popup.gameObject().GetComponent<Popup_Notices>()->textHeader->text(),
            language::LanguageManager::GetText("txt_notenoughgems"));
  EXPECT_TRUE(popup.allGroups[0]->activeSelf()) << "a first showing starts the first special offer";
  EXPECT_FALSE(popup.allGroups[2]->activeSelf());
  EXPECT_TRUE(popup.header->activeSelf());
  EXPECT_EQ(popup.textValueCoinCombo->text(), "<sprite=0>68,000");
  // Pack 6 belongs to the sale group, which is not the one on show: OnEnable writes the amounts of
  // all packs whatever group is visible.
  EXPECT_EQ(popup.allTextPackGemValues[6]->text(), "<sprite=1>12,000");
  EXPECT_EQ(popup.textPriceCombo->text(), "Opps!") << "no store in this run";
  // The VIP points are written before the routine waits for the store, so they are there although
  // the prices are not.
  EXPECT_EQ(popup.allTextPackGemVipPoints[0]->text(), Shop_Cell::VipPointText(120));
}

TEST_F(BuyMoreNotices, TheComboGrantsTheBonusOnItsGemsAndExactlyItsCoins) {
  PlayerPreferences::SetInt("OPEN_GAME", 5);  // before any read: the bonus shows
  // Starting from zero makes the balance after the purchase equal to the grant itself.
  GameDatas::SetGems(0);
  const int coins = GameDatas::Coins();
  Popup_BuyMoreGems& popup = ShowNoGems();
  ASSERT_TRUE(G::IsFirstPurchase());
  // Read before the purchase, because the purchase ends the bonus.
  const float m = G::FirstPurchaseAmount();
  popup.OnPurchased(Popup_BuyMoreGems::idCombo, true);
  // The product is cut to a whole number, not rounded.
  EXPECT_EQ(GameDatas::Gems(), static_cast<int>(2000 * m));
  EXPECT_EQ(GameDatas::Coins(), coins + 68000);
  EXPECT_FALSE(G::IsFirstPurchase());
  EXPECT_EQ(G::CountPurchaseOfferPacks(), 0) << "the combo counts toward no offer";
  EXPECT_TRUE(popup.gameObject().activeSelf());
}

TEST_F(BuyMoreNotices, OnlyThePurchaseThatUsesTheLimitedOfferUpClosesTheNotice) {
  // The plain pack 0 does not count toward the offer, so one earlier purchase stays one. Pack 2
  // brings the count from 0 to 1 and the notice stays. Pack 3 brings it from 1 to 2, which uses
  // the offer up.
  const struct {
    int pack, firstBought;
    bool closes;
  } cases[] = {{0, 1, false}, {2, 0, false}, {3, 1, true}};
  for (const auto& c : cases) {
    G::SetCountPurchaseOfferPacks(c.firstBought);
    Popup_BuyMoreGems& popup = ShowNoGems();
    const int gems = GameDatas::Gems();
    BuyPack(popup, c.pack);
    // Exactly the table's amount is expected, since with four launches no bonus is added.
    EXPECT_EQ(GameDatas::Gems(), gems + Popup_BuyMoreGems::allPackGemValues[static_cast<std::size_t>(c.pack)]);
    EXPECT_EQ(popup.gameObject().activeSelf(), !c.closes) << "pack " << c.pack << " after " << c.firstBought;
    // A notice left open is closed by hand, so that the next round's showing activates it again
    // and OnEnable runs afresh.
    if (popup.gameObject().activeSelf()) popup.gameObject().GetComponent<Popup_Notices>()->OnPressedButtonExit();
  }
  // The last case started at 1 and its purchase added one.
  EXPECT_EQ(G::CountPurchaseOfferPacks(), 2);
}

TEST_F(BuyMoreNotices, TheLargestCoinPackShowsBigFromTechLabLevelEight) {
  // The levels on either side of the threshold: 7 still shows the medium presentation, 8 the big
  // one.
  for (const int level : {7, 8}) {
    Tech_Datas::SetTechLabLevel(level);
    Popup_Notices::NoCoins({});
    Popup_Notices* host = Popup_Notices::Shared(Popup_Notices::kNoCoinsTemplate);
    ASSERT_TRUE(host->gameObject().activeSelf());
    Popup_BuyMoreCoins& popup = *host->gameObject().GetComponent<Popup_BuyMoreCoins>();
    EXPECT_EQ(popup.packBig->activeSelf(), level == 8) << level;
    EXPECT_EQ(popup.packMedium->activeSelf(), level == 7) << level;
    // The doubling is applied to the grant, not to this label: at level 8 the pack grants
    // 24,000,000 while the label keeps 12,000,000.
    EXPECT_EQ(popup.allTextValues[2]->text(), "<sprite=0>12,000,000") << "the table's amount at every level";
    // Closing matters for the loop: the presentation is chosen in OnEnable, which needs a new
    // activation to see the next level.
    host->OnPressedButtonExit();
  }
}

// A coin pack whose VIP points raise the level refreshes the energy bar at once, and once more
// for a premium member when the reach-VIP notice closes.
TEST_F(BuyMoreNotices, AVipRiseFromACoinPackRefreshesAMembersEnergyAgainWhenItsNoticeCloses) {
  // The member case runs second because nothing in the loop takes the membership away again.
  for (const bool member : {false, true}) {
    SCOPED_TRACE(member ? "member" : "player");
    // Back to no points, so that the same pack raises the level in both rounds.
    GameDatas::SetVipPoints(0);
    if (member) GameDatas::SetProExpiryDateTime(-1);
    Popup_Notices::NoCoins({});
    Popup_Notices* host = Popup_Notices::Shared(Popup_Notices::kNoCoinsTemplate);
    Popup_BuyMoreCoins& popup = *host->gameObject().GetComponent<Popup_BuyMoreCoins>();
    int energyUpdates = 0;
    const Observer::EventCallback<std::optional<TypeResource>> count(popup,
                                                                     [&](const std::optional<TypeResource>& resource) {
                                                                       // The purchase announces coins on the same event, so
                                                                       // those posts are filtered out.
                                                                       if (resource == TypeResource::Energy)
                                                                         ++energyUpdates;
                                                                     });
    Observer::EventDispatcher::Instance().RegisterListener(EventID::GRUpdate, count);
    popup.OnPurchased(Popup_BuyMoreCoins::allProducts[2], true);
    ASSERT_GT(GameDatas::PlayerVipLevel(), 0);
    // Closing the reach-VIP notice is what runs the callback that refreshes a member's energy.
    if (Popup_Notices* notice = Popup_Notices::Shared(); notice && notice->gameObject().activeSelf())
      notice->OnPressedButtonExit();
    // One update follows the coins and one the new level, which makes 2. A member gets a third
    // when the notice closes.
    EXPECT_EQ(energyUpdates, member ? 3 : 2);
    // The callback holds a reference to this round's counter, so it must be gone before the
    // counter is.
    Observer::EventDispatcher::Instance().RemoveListener(EventID::GRUpdate, count);
    host->OnPressedButtonExit();
  }
}

}  // namespace
