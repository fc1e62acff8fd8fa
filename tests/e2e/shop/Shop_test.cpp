// The shop, headless, on a fresh data folder with a manual clock and touches on the boards' own
// buttons: the currency bar's add-coins button opens the coin tab, where a gem pack turns gems
// into coins (saved across a restart) and a real-money pack is bought through the store
// stand-in (coins and VIP points granted, the player marked paid); the gem tab's free cell
// gives its first claim without a video; the market tab draws its cells, sells one and draws
// anew six hours later; the add-energy button opens the energy shop, which sells energy for
// gems over the home board. Short of gems, the not-enough-gems notice sells the combo on the
// spot. In a stage, the begin-play board without picks left sells ability chances, and a
// death short of the revive's gems brings up the revive board's gem offer, whose purchase pays
// for the revive while the stage stands still. Screenshots go into screenshots/ under the
// working folder.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/GameScenes.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/services/standins/StandInSettings.h"
#include "game/combat/core/Damager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/coins/Board_ShopCoins.h"
#include "game/records/ingame/Board_Begin.h"
#include "game/ship/controller/Sub_Player.h"
#include "game/shop/buyitem/Popup_BuyItemView.h"
#include "game/shop/buymore/Popup_BuyMoreGems.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/shop/market_stock/Board_BigShop.h"
#include "game/shop/reborn/Board_Reborn_IAP.h"
#include "game/stage/state/GP_States.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/TouchRun_test.h"

namespace shop_e2e {
namespace {

using namespace std::chrono;

class Shop : public e2e::TouchRun {
 protected:
  Shop() : TouchRun("shop", 31, engine::WallTime(sys_days(2026y / 3 / 4) + 10h)) {}
};

TEST_F(Shop, CoinPacksTheStoreTheMarketAndEnergy) {
  Launch();
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  Tap(Find("Menu", "Coins/Btn_Add"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardShopBig) << "the add-coins button opens the shop";
  EXPECT_TRUE(Find("Board_Shop", "Shop_Coins").activeSelf()) << "on its coin tab";

  const int gems = GameDatas::Gems(), coins = GameDatas::Coins();
  Tap(Find("Board_Shop", "Shop_Coins/Scroll/View Port/List/Cell1"));
  EXPECT_EQ(GameDatas::Gems(), gems - 200);
  EXPECT_EQ(GameDatas::Coins(), coins + 18600);
  Screenshot("coins");

  ASSERT_TRUE(IAP_Manager::IsInitialized()) << "the start-up services started the store";
  Tap(Find("Board_Shop", "Shop_Coins/Scroll/View Port/List/CellIAP0"));
  FramesUntil([&] { return GameDatas::Coins() == coins + 18600 + 800000; });
  EXPECT_EQ(GameDatas::Coins(), coins + 18600 + 800000) << "the store's purchase is granted";
  EXPECT_TRUE(IAP_Manager::IsPaidUser());
  EXPECT_EQ(GameDatas::VipPoints(), 60);
  Popup_Notices* notice = Popup_Notices::Shared();
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->gameObject().activeSelf()) << "the reach-VIP notice";
  Screenshot("reach_vip");
  Tap(notice->transform().Find("Btn_Exit")->gameObject());
  Frames(60);  // its hide clip
  EXPECT_FALSE(notice->gameObject().activeSelf());

  Tap(Find("Board_Shop", "TabBar/Tab1"));
  ASSERT_TRUE(Find("Board_Shop", "Shop_Gems").activeSelf());
  const int gemsBefore = GameDatas::Gems();
  Tap(Find("Board_Shop", "Shop_Gems/Scroll/View Port/List/NormalPacks/Cell01"));
  EXPECT_EQ(GameDatas::Gems(), gemsBefore + 35) << "the first free claim needs no video";
  EXPECT_EQ(PlayerPreferences::GetInt("FreeGemStocks", 0), 1);
  Screenshot("gems");

  Tap(Find("Board_Shop", "TabBar/Tab3"));
  ASSERT_TRUE(Find("Board_Shop", "Shop_Market").activeSelf());
  EXPECT_EQ(Board_BigShop::resetCount(), 0) << "the first showing: the reset is free";
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 3; ++i) EXPECT_GE(Board_BigShop::GetCellIndex(g, i), 0) << g << i;
  const int wallet = GameDatas::Coins() + GameDatas::Gems();
  const int price = Board_BigShop::CellPrice(0, 0, Board_BigShop::CellPack(0, 0));
  Tap(Find("Board_Shop", "Shop_Market/Scroll/View Port/List/Group0_Cell0"));
  EXPECT_EQ(Board_BigShop::GetCellStockCount(0, 0), 1);
  EXPECT_EQ(GameDatas::Coins() + GameDatas::Gems(), wallet - price);
  Screenshot("market");

  std::array<int, 9> before{};
  for (int c = 0; c < 9; ++c)
    before[static_cast<std::size_t>(c)] =
        Board_BigShop::GetCellIndex(c / 3, c % 3) * 100 + Board_BigShop::GetCellSaleOff(c / 3, c % 3);
  clock->Advance(hours(6));
  Frames(90);
  EXPECT_EQ(Board_BigShop::GetCellStockCount(0, 0), 0) << "six hours later every cell is drawn anew";
  int same = 0;
  for (int c = 0; c < 9; ++c)
    same += before[static_cast<std::size_t>(c)] ==
            Board_BigShop::GetCellIndex(c / 3, c % 3) * 100 + Board_BigShop::GetCellSaleOff(c / 3, c % 3);
  EXPECT_LT(same, 9);

  Tap(Find("Board_Shop", "Btn_Back"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardHome) << "back to the board the shop was opened from";
  Tap(Find("Menu", "Energy/Btn_Add"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardShopEnergy);
  const int energy = GameDatas::Energy(), gemsNow = GameDatas::Gems();
  Tap(Find("Board_ShopEnergy", "Btn_BuyEnergy"));
  EXPECT_EQ(GameDatas::Energy(), energy + 50);
  EXPECT_EQ(GameDatas::Gems(), gemsNow - 30);
  Screenshot("energy");
  Tap(Find("Board_ShopEnergy", "Btn_Back"));
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);

  const int savedCoins = GameDatas::Coins(), savedGems = GameDatas::Gems();
  Restart();
  EXPECT_EQ(GameDatas::Coins(), savedCoins) << "the purchases survive a restart";
  EXPECT_EQ(GameDatas::Gems(), savedGems);
  EXPECT_TRUE(IAP_Manager::IsPaidUser());
}

TEST_F(Shop, AHeadlessRunCountsTheStoresAnswerTimeInItsFramesAndShowsThePrices) {
  // Far longer than the start-up takes in real time, far shorter than its frames' seconds.
  storeSettings = R"({"store": {"latencySeconds": 3}})";
  Launch();
  ASSERT_TRUE(IAP_Manager::IsInitialized()) << "the store answered three seconds of frames after it was asked";
  Tap(Find("Menu", "Coins/Btn_Add"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardShopBig);
  Frames(2);
  for (const char* cell : {"CellIAP0", "CellIAP1"}) {
    SCOPED_TRACE(cell);
    const std::string path = std::string("Shop_Coins/Scroll/View Port/List/") + cell;
    const Shop_Cell* shown = Find("Board_Shop", path.c_str()).GetComponent<Shop_Cell>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->textCost->text(),
              IAP_Manager::GetConsumablePriceString(Board_ShopCoins::startIndexIAP + (cell[7] - '0')));
    EXPECT_NE(shown->textCost->text(), "Opps!");
  }
}

TEST_F(Shop, TheNotEnoughGemsNoticeSellsTheComboOnTheSpot) {
  Launch();
  GameDatas::SetGems(10);
  Tap(Find("Menu", "Energy/Btn_Add"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardShopEnergy);
  Tap(Find("Board_ShopEnergy", "Btn_BuyEnergy"));
  Popup_Notices* host = Popup_Notices::Shared(Popup_Notices::kNoGemsTemplate);
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(host->gameObject().activeSelf()) << "the notice that carries the buy-more offer";
  Popup_BuyMoreGems& offer = *host->gameObject().GetComponent<Popup_BuyMoreGems>();
  EXPECT_TRUE(offer.allGroups[0]->activeSelf()) << "the first special packs";
  Screenshot("no_gems_offer");

  const int coins = GameDatas::Coins();
  Tap(offer.allCells[0]->gameObject());
  FramesUntil([&] { return GameDatas::Gems() == 10 + 2000; });
  EXPECT_EQ(GameDatas::Gems(), 10 + 2000);
  EXPECT_EQ(GameDatas::Coins(), coins + 68000);
  EXPECT_EQ(GameDatas::VipPoints(), 30);
  Frames(60);
  Popup_Notices* reachVip = Popup_Notices::Shared();
  ASSERT_NE(reachVip, nullptr);
  EXPECT_TRUE(reachVip->gameObject().activeSelf()) << "30 points reach VIP 1";
  Tap(reachVip->transform().Find("Btn_Exit")->gameObject());
  Frames(60);
  EXPECT_TRUE(host->gameObject().activeSelf()) << "the combo uses no special offer up";
  Tap(host->transform().Find("Btn_Exit")->gameObject());
  Frames(60);
  EXPECT_FALSE(host->gameObject().activeSelf());
}

TEST_F(Shop, InAStageChancesAreBoughtAndTheReviveOfferPaysForTheRevive) {
  Launch([] {
    PlayerPreferences::SetInt("StageTarget", 7);  // revives cost gems
    PlayerPreferences::SetInt("IS_RICH_COUNTRY", 0);
  });
  GameDatas::SetGems(100);
  Board_Begin::SetChanceSelectAbility(0);
  Tap(Find("Board_Home", "Btn_Play"));
  Seconds(3);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardBeginPlay);
  Tap(Find("Board_Begin", "Slot_Ability0"));
  Popup_BuyItemView* chances = Popup_BuyItemView::Shared(Popup_BuyItemView::kChanceTemplate);
  ASSERT_NE(chances, nullptr);
  ASSERT_TRUE(chances->gameObject().activeSelf()) << "no pick left: the chance popup";
  Screenshot("chances");
  Tap(chances->textCost->transform().parent()->gameObject());  // one chance
  EXPECT_EQ(Board_Begin::ChanceSelectAbility(), 1);
  EXPECT_EQ(GameDatas::Gems(), 10);
  chances->OnPressedButtonExit();
  Tap(Find("Board_Begin", "Slot_Ability0"));
  EXPECT_EQ(Board_Begin::ChanceSelectAbility(), 0) << "the bought chance picked the ability";
  Tap(Find("Board_Begin", "Btn_Play"));
  Seconds(3);
  ASSERT_EQ(GP_States::gameState(), GameState::Playing);

  Sub_Player* ship = engine->world().FindObjectOfType<Sub_Player>();
  ASSERT_NE(ship, nullptr);
  Damager hit(1e9f);
  ship->TakeDamage(hit, true);
  Seconds(2.5f);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardReborn);
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the stage stands still behind the revive board";
  Board_Reborn_IAP& offer = Shown<Board_Reborn_IAP>();
  ASSERT_TRUE(offer.gameObject().activeInHierarchy()) << "10 gems are short of the revive";
  Screenshot("revive_offer");

  Tap(offer.allShopcells[0]->gameObject());
  FramesUntil([&] { return GameDatas::Gems() == 10 + 1200; });
  EXPECT_EQ(GameDatas::Gems(), 10 + 1200) << "the first special pack, bought with the stage stopped";
  Frames(10);
  EXPECT_FALSE(offer.gameObject().activeSelf()) << "no new VIP level: the offer closes";
  Tap(Find("Board_Reborn", "Btn_Continue"));
  Frames(10);
  EXPECT_EQ(GameDatas::Gems(), 10 + 1200 - 30) << "the revive paid";
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
}

// The gifts tab's free daily pack opens the supply gift over the shop; the back key closes that
// popup first and leaves the shop on its tab, and a second press leaves the shop.
TEST_F(Shop, TheBackKeyClosesTheGiftTabsSupplyGiftBeforeTheShop) {
  Launch();
  Tap(Find("Menu", "Bar/Btn_Shop"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardShopBig);
  Tap(Find("Board_Shop", "TabBar/Tab2"));
  engine::GameObject& gifts = Find("Board_Shop", "Shop_Gifts");
  ASSERT_TRUE(gifts.activeInHierarchy()) << "the third tab shows the gifts";
  engine::GameObject& freePack = Find(gifts.transform(), "Scroll/View Port/List/Daily/Pack0/Btn_Buy");
  ASSERT_TRUE(freePack.activeInHierarchy()) << "the free daily pack is offered";
  // The daily packs lie below the weekly ones: the player drags the list up to reach them.
  engine::InputState& input = engine::InputState::Of(engine->world());
  input.Push(engine::InputEvent::FingerDown(0, {540, 500}));
  for (float y = 600; y <= 1500; y += 100) {
    Frames(1);
    input.Push(engine::InputEvent::FingerMove(0, {540, y}));
  }
  Frames(1);
  input.Push(engine::InputEvent::FingerUp(0));
  Seconds(1);
  Tap(freePack);
  engine::Transform* supply = gifts.transform().Find("Popup_WatchVideos");
  ASSERT_TRUE(supply && supply->gameObject().activeInHierarchy()) << "the free pack opens the supply gift";
  Screenshot("gifts_supply");
  {
    SCOPED_TRACE("nothing of the tab draws over the supply gift");
    const auto* panel = supply->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(panel, nullptr);
    for (const engine::Renderer* part : gifts.GetComponentsInChildren<engine::Renderer>())
      if (!part->transform().IsChildOf(*supply)) {
        EXPECT_LT(part->sortingOrder(), panel->sortingOrder()) << part->gameObject().name();
      }
  }

  e2e::PressBackKey(*engine);
  EXPECT_FALSE(supply->gameObject().activeInHierarchy()) << "the back key closes the supply gift";
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardShopBig) << "and leaves the shop shown";
  EXPECT_TRUE(gifts.activeInHierarchy());
  e2e::PressBackKey(*engine);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome) << "a second press leaves the shop";
}

}  // namespace
}  // namespace shop_e2e
