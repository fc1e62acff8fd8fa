// The shop board from its template: tabs chosen through the statics and the bar, the list area
// per tab, the back board, the coin tab's gem packs and real-money grant, the cells' labels,
// and the reward pictures' frames.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/ads_analytics/videos/Popup_WatchVideos.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/coins/Board_ShopCoins.h"
#include "game/records/shop/Board_Shop.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/records/vip/Board_Vip.h"
#include "game/shop/board/Board_ShopView.h"
#include "game/shop/board/Shop_Menu.h"
#include "game/shop/board/Tab_Button.h"
#include "game/shop/cells/ShopScroll.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/shop/coins_tab/Board_ShopCoinsView.h"
#include "game/shop/gems/Board_ShopGems.h"
#include "game/shop/gems_tab/Board_ShopGemsView.h"
#include "game/shop/market/Board_BigShopView.h"
#include "game/shop/market_stock/Board_BigShop.h"
#include "game/shop/scene/ShopTemplates.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "game/ui/templates/PooledMarks.h"

namespace {

// Each test gets its own headless engine, a loaded scene and a board that is built but not yet
// opened. Tests choose the tab and the saved values first and then call OpenBoard, because the
// board reads them on opening.
struct ShopBoard : ::testing::Test {
  // Templates and the scene's definition are registered once for the suite, while the world that
  // uses them is made anew for each test. The scene holds a PoolingManager because marks such as
  // the focus marker come from pools.
  static void SetUpTestSuite() {
    RegisterShopTemplates();
    PooledMarks::Register();
    engine::SceneManager::Define(0, "Shop", [] { engine::GameObject::Create("Pool").AddComponent<PoolingManager>(); });
  }
  ShopBoard() {
    // The scene is loaded before the board is built, so that the pool manager is already there
    // when the board's parts ask for it.
    run.world.scenes().LoadScene(0);
    board = engine::Instantiate(*engine::Resources::Load(ShopTemplates::kBoardShop))->GetComponent<Board_ShopView>();
  }
  // The slot is the tab's position in the bar: 0 coins, 1 gems, 2 gifts, 3 market.
  engine::GameObject& Content(int slot) const { return *board->allShopParents[static_cast<std::size_t>(slot)]; }
  Board_ShopCoinsView& Coins() const { return *Content(0).GetComponent<Board_ShopCoinsView>(); }

  engine::testing::HeadlessEngine run;
  // Points into the world that run owns, so the fixture does not delete it.
  Board_ShopView* board = nullptr;
};

TEST_F(ShopBoard, OpensOnTheTabItWasGivenAndOnCoinsAfterwards) {
  // The tab is shared static state: it can be set while no board is open, and the next OpenBoard
  // follows it.
  Board_Shop::tab() = ShopTab::Sale;
  board->OpenBoard();
  EXPECT_TRUE(Content(3).activeSelf());
  EXPECT_FALSE(Content(0).activeSelf());
  EXPECT_TRUE(board->headerBg->activeSelf());
  // With the board already open, the same choice takes effect at once, without opening it again.
  Board_Shop::OpenTabStatic(ShopTab::Gems);
  EXPECT_TRUE(Content(1).activeSelf());
  EXPECT_FALSE(Content(3).activeSelf());
  // Closing puts the shared tab back to coins, which is why the OpenBoard after it lands on slot 0
  // although gems were shown last.
  board->CloseBoard();
  EXPECT_EQ(Board_Shop::tab(), ShopTab::Coins);
  board->OpenBoard();
  EXPECT_TRUE(Content(0).activeSelf());
  EXPECT_FALSE(board->headerBg->activeSelf()) << "no header over the coin tab";
}

TEST_F(ShopBoard, TabPositionsAndTheOldBarsRightAlignedLayout) {
  const struct {
    int in;
    ShopTab tab;
  } cases[] = {{0, ShopTab::Coins}, {1, ShopTab::Gems}, {2, ShopTab::Gift},
               {3, ShopTab::Sale},  {7, ShopTab::Sale}, {-1, ShopTab::Sale}};
  for (const auto& c : cases) EXPECT_EQ(Board_Shop::IndexToTab(c.in), c.tab) << c.in;
  // A tab value outside the known ones falls back to the market's position, just as the indices 7
  // and -1 do in the other direction.
  EXPECT_EQ(Board_Shop::TabToIndex(static_cast<ShopTab>(9)), 3);

  const TabBar& bar = board->tabManager->bar;
  // The extra width of the chosen tab, which is drawn at scaleMax while the others stay at
  // scaleMin. The row is laid out leftwards from its right edge, here x = 5. With tab 1 chosen,
  // tabs 3 and 2 are not moved, tab 1's centre shifts left by half of e, and tab 0 shifts by all
  // of it.
  const float e = (bar.scaleMax - bar.scaleMin) * 2.75f;
  const float plain = bar.sizeX * bar.scaleMin;
  EXPECT_FLOAT_EQ(bar.TabX(3, 1, 5), 5 - plain * 0.5f) << "right of the chosen tab: plain places";
  EXPECT_FLOAT_EQ(bar.TabX(2, 1, 5), 5 - plain * 1.5f);
  EXPECT_FLOAT_EQ(bar.TabX(1, 1, 5), 5 - plain * 2.5f - e / 2);
  EXPECT_FLOAT_EQ(bar.TabX(0, 1, 5), 5 - plain * 3.5f - e);
}

TEST_F(ShopBoard, AListScrollsOnlyWhereItOutgrowsItsAreaAndStartsAtTheAreasTop) {
  // Read once: five launches past stage 14 show the first-purchase bonus, whose header takes
  // two units of the gem tab's area.
  PlayerPreferences::SetInt("OPEN_GAME", 5);
  PlayerPreferences::SetInt("StageTarget", 15);
  Board_Shop::tab() = ShopTab::Gems;
  board->OpenBoard();
  ASSERT_TRUE(Board_ShopGems::IsFirstPurchase());
  // The scroll range runs from GetTop to GetBottom: a larger bottom means there is something to
  // scroll to, and equal values mean that the list stays put.
  const ShopScroll& gems = Content(1).GetComponent<Board_ShopGemsView>()->scroll;
  EXPECT_GT(gems.scrollView->GetBottom(), gems.scrollView->GetTop())
      << "under the header the cells outgrow the gem tab's area";
  const engine::BoxCollider2D& bound = *gems.boxBound;
  // The collider's position plus its offset is the area's centre, so half the height on top of
  // that gives the upper edge, where the list has to begin.
  EXPECT_FLOAT_EQ(gems.parentView->position().y,
                  bound.transform().position().y + bound.offset().y + bound.size().y / 2);
  Board_Shop::OpenTabStatic(ShopTab::Coins);
  const ShopScroll& coins = Coins().scroll;
  EXPECT_FLOAT_EQ(coins.scrollView->GetBottom(), coins.scrollView->GetTop()) << "the coin tab fits";
  // Even a list that does not scroll has a content box at least as tall as its area.
  EXPECT_GE(coins.boxContent->size().y, coins.boxBound->size().y);
}

TEST_F(ShopBoard, BackGoesToTheBoardItCameFrom) {
  std::vector<BoardID> opened;
  // Each OpenBoard event is recorded in the order it arrives, so the comparisons below check the
  // order of the boards as well as their ids.
  Observer::EventDispatcher::Instance().RegisterListener(
      EventID::OpenBoard,
      Observer::EventCallback<BoardEvent>(*board, [&](const BoardEvent& payload) { opened.push_back(payload.id); }));
  Board_Shop::backBoard() = BoardID::BoardDevices;
  board->OpenBoard();
  // Escape has to take the same way out as the back button, which the cases below press.
  board->Escape();
  EXPECT_EQ(opened, std::vector<BoardID>{BoardID::BoardDevices});
  // After a VIP top-up the home board opens, with the VIP popup over it when it came from there.
  const struct {
    BoardID vipFrom;
    std::vector<BoardID> opened;
  } cases[] = {{BoardID::BoardHome, {BoardID::BoardHome, BoardID::BoardVip}},
               {BoardID::BoardUserProfile, {BoardID::BoardHome}}};
  for (const auto& c : cases) {
    // Emptied in each pass, since the listener stays registered and would otherwise add to the
    // boards of the pass before.
    opened.clear();
    Board_Vip::backBoard() = c.vipFrom;
    // The shop returns to VIP here, and VIP has a way back of its own. Home is opened first in
    // both cases, and the VIP popup follows only when VIP itself was opened from home.
    Board_Shop::backBoard() = BoardID::BoardVip;
    board->OpenBoard();
    board->OnPressedButtonBack();
    EXPECT_EQ(opened, c.opened) << static_cast<int>(c.vipFrom);
    EXPECT_FALSE(board->gameObject().activeSelf());
  }
}

TEST_F(ShopBoard, GemPacksTurnGemsIntoCoinsOnlyWhenTheGemsSuffice) {
  board->OpenBoard();
  Shop_Cell& pack1 = *Coins().allShopcells[1];
  EXPECT_EQ(pack1.textValues->text(), "<sprite=0>18,600");
  EXPECT_EQ(pack1.textCost->text(), "<sprite=1>200");
  EXPECT_EQ(Coins().allShopIAPCells[0]->textCost->text(), "Opps!") << "no store in this run";
  EXPECT_EQ(Coins().allShopIAPCells[2]->textVipPoint->text(), Shop_Cell::VipPointText(480));

  // 230 gems pay for one pack of 200 and leave 30, which is too little for a second.
  GameDatas::SetGems(230);
  const int coins = GameDatas::Coins();
  pack1.OnPressedButtonBuy();
  EXPECT_EQ(GameDatas::Gems(), 30);
  EXPECT_EQ(GameDatas::Coins(), coins + 18600);
  pack1.OnPressedButtonBuy();
  EXPECT_EQ(GameDatas::Gems(), 30) << "29 short of the pack: nothing taken";
  // The 30 gems left are just the price of the smallest pack, so an equal amount has to be
  // accepted and the balance ends at 0.
  Coins().allShopcells[0]->OnPressedButtonBuy();
  EXPECT_EQ(GameDatas::Gems(), 0) << "exactly enough";
}

TEST_F(ShopBoard, WhileTheSupplyGiftsCoinSlotRunsGemPacksGiveHalfAsManyCoinsAgain) {
  // Two saved values make the bonus run: the slot that was last started and the time it started.
  // Both must be set before the board opens, because the labels are written then.
  Popup_WatchVideos::SetIndexCurrent(Board_ShopCoins::kCoinSlot);
  MyLibrary::UpdateSystemTimeSaved(Popup_WatchVideos::kTimeKey);
  board->OpenBoard();
  Shop_Cell& pack1 = *Coins().allShopcells[1];
  EXPECT_EQ(pack1.textValues->text(), "<sprite=0>18,600\n<color=green>+9,300</color>");
  EXPECT_TRUE(board->saleTagOfCoins->activeSelf()) << "the coin tab's sale tag";
  GameDatas::SetGems(200);
  const int coins = GameDatas::Coins();
  pack1.OnPressedButtonBuy();
  // 18,600 and half of it, 9,300, make 27,900.
  EXPECT_EQ(GameDatas::Coins(), coins + 27900);
  // The board stays open and the saved time still runs, but the slot no longer matches. The next
  // press gives the plain 18,600, so the bonus is worked out at the press and not taken from the
  // label.
  Popup_WatchVideos::SetIndexCurrent(1);  // another slot's run
  GameDatas::SetGems(200);
  pack1.OnPressedButtonBuy();
  EXPECT_EQ(GameDatas::Coins(), coins + 27900 + 18600);
}

TEST_F(ShopBoard, ARealMoneyCoinPackGrantsItsCoinsAndVipPoints) {
  board->OpenBoard();
  const int coins = GameDatas::Coins();
  // OnPurchased is told only whether the purchase succeeded, so the pack has to be named through
  // cellID beforehand, as a press on its cell would do.
  Coins().cellID = 2;
  // A failed purchase must leave the coins as they were.
  Coins().OnPurchased(false);
  EXPECT_EQ(GameDatas::Coins(), coins);
  Coins().OnPurchased(true);
  EXPECT_EQ(GameDatas::Coins(), coins + 12000000);
  EXPECT_EQ(GameDatas::VipPoints(), 480);
}

// A pack whose VIP points raise the level refreshes the energy bar when the rise is told, and
// once more for a premium member when the reach-VIP notice closes; the gem tab also refreshes it
// as soon as the points are counted.
TEST_F(ShopBoard, AVipRiseFromAPackRefreshesAMembersEnergyAgainWhenItsNoticeCloses) {
  // Both tabs are tried with and without membership. The gem tab's counts are one higher than the
  // coin tab's for the same player, and membership adds one in either tab.
  const struct {
    ShopTab tab;
    bool member;
    int energyUpdates;
  } cases[] = {
      {ShopTab::Coins, false, 1}, {ShopTab::Coins, true, 2}, {ShopTab::Gems, false, 2}, {ShopTab::Gems, true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.tab)) + (c.member ? " member" : " player"));
    // Every pass starts from empty saved values and 0 points, so that 480 points raise the level
    // again. Membership is set after the wipe, which would otherwise remove it.
    PlayerPreferences::DeleteAll();
    GameDatas::SetVipPoints(0);
    if (c.member) GameDatas::SetProExpiryDateTime(-1);
    Board_Shop::tab() = c.tab;
    board->OpenBoard();
    int energyUpdates = 0;
    const Observer::EventCallback<std::optional<TypeResource>> count(*board,
                                                                     [&](const std::optional<TypeResource>& resource) {
                                                                       // The event may carry no resource at all; an empty
                                                                       // optional does not compare equal to Energy, so only
                                                                       // events that name Energy are counted.
                                                                       if (resource == TypeResource::Energy)
                                                                         ++energyUpdates;
                                                                     });
    // Registered after OpenBoard, so that refreshes made by the opening itself are not counted.
    Observer::EventDispatcher::Instance().RegisterListener(EventID::GRUpdate, count);
    if (c.tab == ShopTab::Coins) {
      Coins().cellID = 2;
      Coins().OnPurchased(true);
    } else {
      Board_ShopGemsView& gems = *Content(1).GetComponent<Board_ShopGemsView>();
      gems.cellID = 7;
      gems.OnPurchased(true);
    }
    ASSERT_GT(GameDatas::PlayerVipLevel(), 0) << "480 points raise the level";
    // The notice may be missing or already hidden, and then there is nothing to close. Otherwise
    // its closing can take several frames, and a member's last refresh comes only with it, so the
    // count is compared after the wait.
    if (Popup_Notices* notice = Popup_Notices::Shared(); notice && notice->gameObject().activeSelf()) {
      notice->OnPressedButtonExit();
      ASSERT_TRUE(engine::testing::FramesUntil(run.engine, [notice] { return !notice->gameObject().activeSelf(); }));
    }
    EXPECT_EQ(energyUpdates, c.energyUpdates);
    // The callback refers to this pass's energyUpdates, which goes out of scope at the end of the
    // pass, so it must be removed before then.
    Observer::EventDispatcher::Instance().RemoveListener(EventID::GRUpdate, count);
    board->CloseBoard();
  }
}

TEST_F(ShopBoard, TheFreeGemCellMarksWhetherItCanBeClaimedAndAMembersSkippedVideo) {
  // All four combinations of membership and claim. Whether the gems are ready depends on the claim
  // alone; membership only decides about the skipped-video mark, and only while they are ready.
  const struct {
    bool member, claimed, ready;
  } cases[] = {{false, false, true}, {true, false, true}, {false, true, false}, {true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.member) + std::to_string(c.claimed));
    PlayerPreferences::DeleteAll();
    if (c.member) GameDatas::SetProExpiryDateTime(-1);
    // Makes the free gems claimable again, whatever the pass before did with them.
    Board_ShopGems::DailyReset();
    Board_Shop::tab() = ShopTab::Gems;
    board->OpenBoard();
    Board_ShopGemsView& gems = *Content(1).GetComponent<Board_ShopGemsView>();
    if (c.claimed) gems.OnClickBuy(*gems.allShopcells[Board_ShopGems::kFreeCell]);
    // Called directly, so that the marks follow the claim without waiting for the view to refresh
    // them by itself.
    gems.CheckFocusVideo();
    EXPECT_EQ(gems.statusFreeGemsAdd->activeSelf(), c.ready);
    EXPECT_EQ(gems.statusFreeGemsNor->activeSelf(), !c.ready);
    EXPECT_EQ(gems.skipVideo->activeSelf(), c.ready && c.member);
    // The first picture is the box that is ready and the second the plain one, in the order the
    // template fills them.
    EXPECT_EQ(gems.boxFreeGems->sprite().name, gems.spriteBoxFreeGems[c.ready ? 0 : 1].name);
    board->CloseBoard();
  }
}

TEST_F(ShopBoard, FromTechLabLevelEightTheLargestCoinPackGivesDoubleAndSaysSo) {
  // Levels 7, 8 and 9 stand just below, at and above the threshold, so both the start at 8 and its
  // staying in force are covered.
  const struct {
    int techLab;
    bool tag;
    int coins;
  } cases[] = {{7, false, 12000000}, {8, true, 24000000}, {9, true, 24000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.techLab);
    Tech_Datas::SetTechLabLevel(c.techLab);
    // Opened anew in each pass, because the tag has to follow the level set just before.
    board->OpenBoard();
    EXPECT_EQ(Coins().bigSaleCoins->activeSelf(), c.tag);
    if (c.tag) {
      // The label names only the added part: 12,000,000 on top of the pack's own 12,000,000 makes
      // the 24,000,000 granted.
      EXPECT_EQ(Coins().textBonusCoins->text(), "+12M");
    }
    // Read in each pass, as the coins of the earlier passes are still there.
    const int before = GameDatas::Coins();
    Coins().cellID = 2;
    Coins().OnPurchased(true);
    EXPECT_EQ(GameDatas::Coins(), before + c.coins);
    board->CloseBoard();
  }
}

TEST_F(ShopBoard, APaidResetDrawsTheMarketAnewForItsGemsWithoutRestartingTheClock) {
  Board_Shop::tab() = ShopTab::Sale;
  board->OpenBoard();
  auto& market = *Content(3).GetComponent<Board_BigShopView>();
  ASSERT_EQ(Board_BigShop::resetCount(), 0) << "the first showing";
  // The timer's saved text after the first draw; each reset is compared with it, so a reset that
  // wrote the time again would show.
  const std::string drawn = PlayerPreferences::GetString(Board_BigShop::kTimerKey, "");
  const struct {
    // The counter is the number of resets already made, cost is what the next one takes, and next
    // is the price shown after it. The first is free, then 30, 90 and 150, and from there the
    // price stays at 150.
    int counter, cost, next;
  } cases[] = {{0, 0, 30}, {1, 30, 90}, {2, 90, 150}, {3, 150, 150}, {7, 150, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counter);
    Board_BigShop::SetResetCount(c.counter);
    // A used stock serves as the trace of the old draw: it stays 1 when the reset is refused and
    // drops to 0 when the market is drawn anew.
    Board_BigShop::SetCellStockCount(0, 0, 1);  // a cell already bought from
    if (c.cost > 0) {
      // One gem short, to check that a refusal leaves gems, counter and stock alike untouched. The
      // free reset has no such case.
      GameDatas::SetGems(c.cost - 1);
      market.OnPressedButtonResetShop();
      EXPECT_EQ(GameDatas::Gems(), c.cost - 1) << "short of gems: nothing changes";
      EXPECT_EQ(Board_BigShop::resetCount(), c.counter);
      EXPECT_EQ(Board_BigShop::GetCellStockCount(0, 0), 1);
    }
    // Five more than the price, so the 5 left over prove that exactly the price was taken, and
    // nothing when the reset is free.
    GameDatas::SetGems(c.cost + 5);
    market.OnPressedButtonResetShop();
    EXPECT_EQ(GameDatas::Gems(), 5);
    EXPECT_EQ(Board_BigShop::resetCount(), c.counter + 1);
    EXPECT_EQ(Board_BigShop::GetCellStockCount(0, 0), 0) << "drawn anew";
    EXPECT_EQ(market.textCostReset->text(),
              language::LanguageManager::GetText("text_reset") + "<sprite=1>" + std::to_string(c.next));
    EXPECT_EQ(PlayerPreferences::GetString(Board_BigShop::kTimerKey, ""), drawn) << "the six-hour clock runs on";
  }
}

// Market takes through the board: a priced cell costs its discounted price until its stock is
// used up, then only calls for the reset; the free cell's first take is free and turns it into a
// video cell, which without a video offers the premium membership and grants nothing.
TEST_F(ShopBoard, MarketCellsSellUntilTheirStockIsUsedUpAndTheFreeCellOnceWithoutAVideo) {
  Board_Shop::tab() = ShopTab::Sale;
  board->OpenBoard();
  auto& market = *Content(3).GetComponent<Board_BigShopView>();
  constexpr int kItem0Pack = 3, kItem1Pack = 4;  // pre-stage items 0 and 1
  // A known draw is written straight into the saved cells, since a random one would give no fixed
  // packs or prices to check.
  Board_BigShop::SetCellIndex(0, 0, kItem0Pack);
  Board_BigShop::SetCellSaleOff(0, 0, 0);
  Board_BigShop::SetCellStockCount(0, 0, 0);
  Board_BigShop::SetCellIndex(0, 1, kItem1Pack);
  Board_BigShop::SetCellSaleOff(0, 1, 90);  // 7200 coins at 90 %: 6480
  Board_BigShop::SetCellStockCount(0, 1, 0);
  // With false the cells show the draw written above instead of a new one; the takes below depend
  // on that.
  market.ResetShop(false);
  Shop_Cell& free = *market.listCells[0][0];
  Shop_Cell& priced = *market.listCells[0][1];
  // Gains are checked against the counts held at the start, so the test does not depend on what a
  // new player owns.
  const int item0 = Stage_Datas::GetItemCount(0), item1 = Stage_Datas::GetItemCount(1);

  // The rows are one sequence, not separate cases: each starts from the stock the row before left.
  // The priced cell goes from 0 to 1 to 2 and is then sold out, so the last row keeps its 6,480
  // coins.
  const struct {
    const char* name;
    Shop_Cell* cell;
    int coins, coinsAfter, item0Gain, item1Gain, stockAfter;
  } takes[] = {
      {"free cell, first take", &free, 0, 0, 1, 0, 1},
      {"free cell, now a video cell", &free, 0, 0, 0, 0, 1},
      {"priced cell, a coin short", &priced, 6479, 6479, 0, 0, 0},
      {"priced cell", &priced, 6480, 0, 0, 3, 1},
      {"priced cell, second", &priced, 6480, 0, 0, 3, 2},
      {"priced cell, sold out", &priced, 6480, 6480, 0, 0, 2},
  };
  // Sums of all gains so far, because the item counts are never set back between the takes.
  int gained0 = 0, gained1 = 0;
  for (const auto& take : takes) {
    SCOPED_TRACE(take.name);
    // Coins are set in each row, so every price is checked alone: 6,479 is refused and 6,480 is
    // spent to the last coin.
    GameDatas::SetCoins(take.coins);
    take.cell->OnPressedButtonBuy();
    gained0 += take.item0Gain;
    gained1 += take.item1Gain;
    EXPECT_EQ(GameDatas::Coins(), take.coinsAfter);
    EXPECT_EQ(Stage_Datas::GetItemCount(0), item0 + gained0);
    EXPECT_EQ(Stage_Datas::GetItemCount(1), item1 + gained1);
    EXPECT_EQ(Board_BigShop::GetCellStockCount(0, take.cell->indexCell), take.stockAfter);
  }
  EXPECT_TRUE(free.isVideoBox) << "the free cell's second take needs a video";
}

TEST_F(ShopBoard, CellLabelsHideWhenEmptyAndAPressWithoutHandlerDoesNothing) {
  Shop_Cell& cell = *Coins().allShopcells[0];
  // An empty bonus text hides the label's parent, with whatever else stands on it, while an empty
  // stock text hides only the label itself.
  cell.SetInfomations(4, {}, "x1", "9", "", "", {});
  EXPECT_FALSE(cell.textBonus->transform().parent()->gameObject().activeSelf());
  EXPECT_FALSE(cell.textStock->gameObject().activeSelf());
  cell.SetInfomations(4, {}, "x1", "9", "10% off", "Stock: 1/2", {});
  EXPECT_TRUE(cell.textBonus->transform().parent()->gameObject().activeSelf());
  EXPECT_TRUE(cell.textStock->gameObject().activeSelf());
  // The last argument of SetInfomations, the handler, was left empty, so this press must pass
  // without calling anything.
  cell.OnPressedButtonBuy();
  // Zero points leave the label empty instead of showing "+0".
  cell.SetVipPoint(0);
  EXPECT_EQ(cell.textVipPoint->text(), "");
  cell.SetVipPoint(15);
  // substr(4) cuts the four characters of "+15 " from the label text, so the check holds whatever
  // wording follows the number.
  EXPECT_EQ(cell.textVipPoint->text(), "+15 " + Shop_Cell::VipPointText(15).substr(4));
  cell.SetFocus(true);
  EXPECT_TRUE(cell.HasFocus()) << "the pooled marker";
}

// Needs no fixture, as the frame follows from the index alone. Indices without a frame of their
// own, -1 and 22 among them, fall back to frame 4.
TEST(RewardPictures, FramesByRewardIndex) {
  const struct {
    int index, frame;
  } cases[] = {{2, 0},  {8, 0}, {9, 1}, {13, 1}, {10, 2}, {16, 2}, {0, 3},
               {17, 3}, {1, 4}, {7, 4}, {21, 4}, {22, 4}, {-1, 4}};
  for (const auto& c : cases) EXPECT_EQ(DataShopPack::RankFrameOf(c.index), c.frame) << c.index;
}

}  // namespace
