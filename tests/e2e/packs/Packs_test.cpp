// The packs, headless, on a fresh data folder with a manual clock and touches on the boards'
// own buttons: the energy shop's premium button opens the premium offer, whose month is bought
// through the store stand-in (30 days of premium, 30 VIP points and the reach-VIP notice); the
// next day's home board offers the premium daily gift, which is claimed and collected. A month the
// store leaves pending at the tap is granted once when the store completes it, later in the same
// run (after the offer was closed) or at the next start-up. The home
// chain offers the beginner pack once it is on, and the store sells it with its ship. The shop
// board's gift tab sells weekly bundle 3 with its first random slot set: drone cards in place of
// the device, and the bundle's 60 VIP points once the reward list closes. A ship whose trial
// ended is offered when the home scene's menu comes up (closed, it flies into the menu's first
// button) and when the hangar opens, once for its rank at each; bought there and left pending,
// it is granted once when the store completes it later in the run, after the offer flew away. A
// weekly bundle the store leaves pending at the gift tab's tap is granted once, at the next
// start-up.
// Screenshots go into screenshots/ under the working folder.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/packs/combo_packs/Popup_ShipSalePack.h"
#include "game/packs/gift_pack/Gift_PackView.h"
#include "game/packs/gift_tab/Shop_GiftsView.h"
#include "game/packs/premium/PremiumGrant.h"
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"
#include "game/packs/premium_offer/Premium_PackView.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/packs/Gift_Pack.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/shop/cells/Pack_Button.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/TouchRun_test.h"

namespace packs_e2e {
namespace {

using namespace std::chrono;

class Packs : public e2e::TouchRun {
 protected:
  Packs() : TouchRun("packs", 32, engine::WallTime(sys_days(2026y / 5 / 6) + 10h)) {}

  // The store answering at once with `outcome`, and no video to show: the gift tab's daily
  // video pack would take the focus from the premium offer its first showing brings up.
  static std::string StoreWithoutVideos(const char* outcome) {
    return std::string(R"({"store": {"latencySeconds": 0, "outcome": ")") + outcome +
           R"("}, "ads.primary": {"fillRate": 0}, "ads.fallback": {"fillRate": 0}})";
  }

  // From the home board through the energy shop to the premium offer's paid durations.
  Premium_PackView& OpenPremiumOffer() {
    EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
    EXPECT_TRUE(IAP_Manager::IsInitialized());
    Tap(Find("Menu", "Energy/Btn_Add"));
    EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardShopEnergy);
    Tap(Find("Board_ShopEnergy", "Btn_Premium"));
    Premium_PackView& offer = Shown<Premium_PackView>();
    EXPECT_TRUE(offer.gameObject().activeSelf());
    EXPECT_TRUE(offer.packWeek->activeSelf()) << "both free days taken: the paid durations";
    EXPECT_FALSE(offer.packVideo->activeSelf());
    return offer;
  }
  static void BothFreeDaysTaken() { PremiumGrant::SetVideoCount(PremiumGrant::kVideosForAllFreeDays); }
  // This week's sale holds bundle 3 (product 17), whose device becomes drone cards; one drone
  // is unlocked to receive them.
  static void WeeklyBundleThreeOnSale() {
    PlayerPreferences::SetInt("WeeklyPackIndex0", 3);
    Shop_Gifts::SetIsWeekTime(true);
    MyLibrary::SetTimeToDay(Shop_Gifts::kWeeklyKey);
    PlayerPreferences::SetInt("SlotRandom1_17", 1);
    Drone_Saved_Datas::SetDroneUnlocked(20001, 0);
  }
  // From the home board through the shop board to the gift tab, past the premium offer its
  // first showing brings up.
  Shop_GiftsView& OpenGiftTab() {
    EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
    Tap(Find("Menu", "Bar/Btn_Shop"));
    EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardShopBig);
    Tap(Find("Board_Shop", "TabBar/Tab2"));
    auto& tab = Shown<Shop_GiftsView>();
    EXPECT_TRUE(tab.gameObject().activeSelf());
    Premium_PackView& offer = Shown<Premium_PackView>();
    EXPECT_TRUE(offer.gameObject().activeSelf()) << "the tab's first showing brings up the premium offer once";
    Tap(Find(offer.transform(), "Btn_Exit"));
    EXPECT_FALSE(offer.gameObject().activeSelf());
    return tab;
  }
  // Ship 10005's rental ended while it was locked: its trial sale at rank 3 is due.
  static void EndedTrialOfShipFive() {
    PlayerPreferences::SetInt("TRIAL_ID_SHIP_SALE_PACKS_0", 10005);
    PlayerPreferences::SetInt("TRIAL_RANK_SHIP_SALE_PACKS_0", 3);
  }
  static double PremiumSecondsLeft() { return TotalSeconds(GameDatas::GetProExpiryDateTime()); }
};

TEST_F(Packs, ThePremiumMonthIsBoughtThroughTheStore) {
  Launch(&BothFreeDaysTaken);
  Premium_PackView& offer = OpenPremiumOffer();
  Screenshot("premium_offer");

  Tap(Find(offer.transform(), "Content/PackWeek/Buttons/Btn_Month"));
  FramesUntil([] { return GameDatas::VipPoints() == 30; });
  EXPECT_EQ(GameDatas::VipPoints(), 30);
  EXPECT_DOUBLE_EQ(PremiumSecondsLeft(), 2592000);
  EXPECT_TRUE(IAP_Manager::IsPaidUser());
  Popup_Notices* notice = Popup_Notices::Shared();
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->gameObject().activeSelf()) << "the reach-VIP notice";
  EXPECT_TRUE(offer.gameObject().activeSelf()) << "the offer waits for the notice";
  Screenshot("premium_reach_vip");
  Tap(Find(notice->transform(), "Btn_Exit"));
  Frames(60);
  EXPECT_FALSE(offer.gameObject().activeSelf());
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome) << "the energy shop steps back for a member";

  clock->Advance(hours(24));
  Launch();  // the next day's start
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  auto& gift = Shown<Popup_PremiumDailyRewards>();
  ASSERT_TRUE(gift.gameObject().activeSelf()) << "the home chain offers a member the day's premium gift";
  Screenshot("premium_daily_gift");
  const int gems = GameDatas::Gems();
  Tap(Find(gift.transform(), "Btn_Claim"));
  EXPECT_TRUE(GameDatas::IsCollectPremiumDailyGift());
  EXPECT_EQ(GameDatas::Gems(), gems + 300);
  ASSERT_TRUE(gift.coverRewards->activeSelf());
  Screenshot("premium_daily_rewards");
  Tap(Find(gift.transform(), "CoverRewards/Btn_Collect"));
  Frames(60);
  EXPECT_FALSE(gift.gameObject().activeSelf());
}

TEST_F(Packs, AMonthLeftPendingIsGrantedOnceWhenTheStoreCompletesItLaterInTheRun) {
  storeSettings = R"({"store": {"latencySeconds": 0, "outcome": "pending", "pendingSeconds": 3}})";
  Launch(&BothFreeDaysTaken);
  Premium_PackView& offer = OpenPremiumOffer();
  Tap(Find(offer.transform(), "Content/PackWeek/Buttons/Btn_Month"));
  EXPECT_DOUBLE_EQ(PremiumSecondsLeft(), 0) << "pending: nothing granted yet";
  Tap(Find(offer.transform(), "Btn_Exit"));
  ASSERT_FALSE(offer.gameObject().activeSelf());

  FramesUntil([] { return GameDatas::VipPoints() == 30; });
  EXPECT_DOUBLE_EQ(PremiumSecondsLeft(), 2592000);
  EXPECT_EQ(GameDatas::VipPoints(), 30);
  EXPECT_TRUE(IAP_Manager::IsPaidUser());
  Popup_Notices* notice = Popup_Notices::Shared();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->gameObject().activeSelf()) << "the reach-VIP notice of the late grant";
  Screenshot("premium_pending_granted");

  Launch();  // the store confirmed it: the next start owes nothing
  EXPECT_EQ(GameDatas::VipPoints(), 30);
  EXPECT_DOUBLE_EQ(PremiumSecondsLeft(), 2592000);
}

TEST_F(Packs, AMonthLeftPendingIsGrantedOnceAtTheNextStartUp) {
  storeSettings = R"({"store": {"latencySeconds": 0, "outcome": "pending"}})";
  Launch(&BothFreeDaysTaken);
  Premium_PackView& offer = OpenPremiumOffer();
  Tap(Find(offer.transform(), "Content/PackWeek/Buttons/Btn_Month"));
  Frames(60);
  EXPECT_DOUBLE_EQ(PremiumSecondsLeft(), 0);
  EXPECT_TRUE(offer.gameObject().activeSelf()) << "the offer heard nothing";

  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "the start the store completes it at" : "the start after");
    storeSettings = R"({"store": {"latencySeconds": 0, "outcome": "success"}})";
    Launch();
    EXPECT_DOUBLE_EQ(PremiumSecondsLeft(), 2592000);
    EXPECT_EQ(GameDatas::VipPoints(), 30);
  }
  EXPECT_TRUE(IAP_Manager::IsPaidUser());
}

TEST_F(Packs, TheHomeChainOffersTheBeginnerPackWhichTheStoreSells) {
  Launch([] { Shop_Gifts::ActiveSpecPack(2); });
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  auto& popup = Shown<Gift_PackView>();
  ASSERT_TRUE(popup.gameObject().activeSelf()) << "the home chain opens the special pack that is on";
  EXPECT_EQ(popup.packIndex, 2);
  Screenshot("beginner_pack");
  Tap(Find(popup.transform(), "Btn_Buy"));
  FramesUntil([] { return Shop_Gifts::GetSpecPackIndex(2) == -1; });
  EXPECT_TRUE(Shop_Gifts::IsBeginnerReset());
  EXPECT_TRUE(Player_Saved_Datas::IsPlayerUnlocked(Gift_Pack::idShipStarter()));
  EXPECT_DOUBLE_EQ(TotalSeconds(GameDatas::GetProExpiryDateTime()), 3 * 86400);
  EXPECT_EQ(GameDatas::VipPoints(), 3);
  ASSERT_TRUE(popup.coverRewards->activeSelf());
  Screenshot("beginner_pack_rewards");
  Tap(Find(popup.transform(), "CoverRewards/Btn_Collect"));
  EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST_F(Packs, TheGiftTabSellsWeeklyBundleThreeWithItsSwappedSlot) {
  storeSettings = StoreWithoutVideos("success");
  Launch(&WeeklyBundleThreeOnSale);
  Shop_GiftsView& tab = OpenGiftTab();
  ASSERT_TRUE(tab.allWeeklyPacks[0]->gameObject().activeSelf());
  EXPECT_EQ(tab.allWeeklyPacks[0]->idProduct, 17);
  Screenshot("gift_tab");

  const int gems = GameDatas::Gems(), cards = Drone_Saved_Datas::GetDroneCards(20001);
  const std::size_t devices = Device_Saved_Data::GetListSortDefault().size();
  Tap(tab.allWeeklyPacks[0]->transform().Find("Btn_Buy")->gameObject());
  FramesUntil([&] { return GameDatas::Gems() == gems + 9999; });
  EXPECT_EQ(GameDatas::Gems(), gems + 9999);
  EXPECT_EQ(Drone_Saved_Datas::GetDroneCards(20001), cards + 60)
      << "the one unlocked drone gets the 60 cards in place of the device";
  EXPECT_EQ(Device_Saved_Data::GetListSortDefault().size(), devices);
  EXPECT_EQ(Shop_Gifts::GetWeeklyPackIndex(0), -1) << "the slot is taken";
  ASSERT_TRUE(tab.coverRewards->activeSelf());
  EXPECT_EQ(GameDatas::VipPoints(), 0) << "the VIP points wait for the list to close";
  Screenshot("gift_tab_rewards");
  Tap(Find(tab.transform(), "CoverRewards/Btn_Collect"));
  EXPECT_EQ(GameDatas::VipPoints(), 60);
  Popup_Notices* notice = Popup_Notices::Shared();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->gameObject().activeSelf()) << "the reach-VIP notice";
  Screenshot("gift_tab_reach_vip");
}

TEST_F(Packs, AWeeklyBundleLeftPendingIsGrantedOnceAtTheNextStartUp) {
  storeSettings = StoreWithoutVideos("pending");
  Launch(&WeeklyBundleThreeOnSale);
  Shop_GiftsView& tab = OpenGiftTab();
  const int gems = GameDatas::Gems(), cards = Drone_Saved_Datas::GetDroneCards(20001);
  Tap(tab.allWeeklyPacks[0]->transform().Find("Btn_Buy")->gameObject());
  Frames(60);
  EXPECT_EQ(GameDatas::Gems(), gems) << "pending: nothing granted yet";
  EXPECT_EQ(Shop_Gifts::GetWeeklyPackIndex(0), 3);

  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "the start the store completes it at" : "the start after");
    storeSettings = R"({"store": {"latencySeconds": 0, "outcome": "success"}})";
    Launch();
    EXPECT_EQ(GameDatas::Gems(), gems + 9999);
    EXPECT_EQ(Drone_Saved_Datas::GetDroneCards(20001), cards + 60) << "the swapped slot as at the tap";
    EXPECT_EQ(Shop_Gifts::GetWeeklyPackIndex(0), -1) << "the slot is taken";
    EXPECT_EQ(GameDatas::VipPoints(), 60);
  }
  Screenshot("gift_tab_pending_granted");
}

TEST_F(Packs, AShipWhoseTrialEndedIsOfferedOnTheMenuAndInTheHangarOnceForItsRank) {
  Launch(&EndedTrialOfShipFive);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  const auto offerUnder = [&](const char* board) {
    return Find(board, "Popup_UnlockShip").GetComponent<Popup_ShipSalePack>();
  };
  Popup_ShipSalePack* onMenu = offerUnder("Menu");
  ASSERT_NE(onMenu, nullptr);
  EXPECT_EQ(onMenu->idShip, 10005);
  EXPECT_EQ(onMenu->rank, 3);
  EXPECT_EQ(onMenu->level, Player_Saved_Datas::MaxLevelPerRanks[3]);
  Screenshot("trial_offer_menu");
  Tap(Find(onMenu->transform(), "Btn_Exit"));
  Frames(10);
  EXPECT_FALSE(onMenu->gameObject().activeSelf()) << "flown into the menu's first button";
  EXPECT_FALSE(Player_Saved_Datas::IsPlayerUnlocked(10005));

  Tap(Find("Board_Home", "Btn_Hangar"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardPlayers);
  Popup_ShipSalePack* inHangar = offerUnder("Board_Players");
  ASSERT_NE(inHangar, nullptr);
  EXPECT_EQ(inHangar->idShip, 10005);
  Screenshot("trial_offer_hangar");
  Tap(Find(inHangar->transform(), "Btn_Exit"));
  EXPECT_FALSE(inHangar->gameObject().activeSelf());

  Tap(Find("Board_Players", "Btn_Back"));
  Tap(Find("Board_Home", "Btn_Hangar"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardPlayers);
  EXPECT_FALSE(inHangar->gameObject().activeSelf()) << "this rank was offered here already";
}

TEST_F(Packs, AShipOfferLeftPendingIsGrantedOnceWhenTheStoreCompletesItAfterTheOfferFlewAway) {
  storeSettings = R"({"store": {"latencySeconds": 0, "outcome": "pending", "pendingSeconds": 3}})";
  Launch(&EndedTrialOfShipFive);
  Popup_ShipSalePack* offer = Find("Menu", "Popup_UnlockShip").GetComponent<Popup_ShipSalePack>();
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(offer->gameObject().activeSelf());
  const int product = offer->idPurchase;
  Tap(Find(offer->transform(), "Btn_Buy"));
  Frames(10);
  EXPECT_FALSE(Player_Saved_Datas::IsPlayerUnlocked(10005)) << "pending: nothing granted yet";
  EXPECT_TRUE(offer->gameObject().activeSelf()) << "the offer heard nothing";
  Tap(Find(offer->transform(), "Btn_Exit"));
  Frames(10);
  ASSERT_FALSE(offer->gameObject().activeSelf()) << "flown into the menu's first button";

  FramesUntil([] { return Player_Saved_Datas::IsPlayerUnlocked(10005); });
  ASSERT_TRUE(Player_Saved_Datas::IsPlayerUnlocked(10005));
  EXPECT_EQ(Player_Saved_Datas::GetPlayerRank(10005), 3) << "the offer's rank";
  EXPECT_EQ(Player_Saved_Datas::GetPlayerLevel(10005), Player_Saved_Datas::MaxLevelPerRanks[3]);
  EXPECT_EQ(GameDatas::VipPoints(), IAP_Manager::GetVipPoint(product));
  EXPECT_TRUE(IAP_Manager::IsPaidUser());
  Screenshot("trial_offer_pending_granted");

  Launch();  // the store confirmed it: the next start owes nothing
  EXPECT_EQ(GameDatas::VipPoints(), IAP_Manager::GetVipPoint(product));
}

}  // namespace
}  // namespace packs_e2e
