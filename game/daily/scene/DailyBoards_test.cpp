// The quest board, the key boxes, the VIP board, the time tab and the holiday gift on their
// templates: collect paths and the all-clear, key prices and free openings, the key boxes'
// markers and the wallet after an opening, VIP points at the cover's close and after a kill,
// pack prices, the x2 buttons, the speed-up popup's automatic openings and the holiday outcomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/ads/AdsTesting_test.h"
#include "game/daily/common/DailyCells.h"
#include "game/daily/holiday_popup/Popup_HolidayGiftView.h"
#include "game/daily/login_board/Board_GiftLoginView.h"
#include "game/daily/quest_board/Board_QuestView.h"
#include "game/daily/questrewards_board/Board_QuestRewards.h"
#include "game/daily/scene/DailyTemplates.h"
#include "game/daily/vip_board/Board_VipView.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/records/shop/Board_Shop.h"
#include "game/records/vip/Board_Vip.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/rewards/RewardTemplates.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "game/ui/templates/PooledMarks.h"

namespace {

using BQ = Board_Quest;

// The templates are registered once for the suite, while the clock run is new for each test and
// starts at nine in the morning on 1 April 2026. The helpers build a board from its template and
// find a quest's row on it.
class DailyBoards : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterRewardTemplates();
    RegisterDailyTemplates();
  }
  DailyBoards() { run.SetLocal(7, 2026, 4, 1, 9); }

  template <class T>
  T& Make(std::string_view path) {
    // The component is looked up on the template's root and dereferenced without a check, so T
    // must be the component that the root carries.
    engine::GameObject* object = engine::Instantiate(*engine::Resources::Load(path));
    // Activation comes before the board is handed out, so a test gets a board that is already
    // open.
    object->SetActive(true);
    return *object->GetComponent<T>();
  }
  static Quest_Bar& Row(Board_QuestView& board, int quest) {
    // Rows stand in display order, so a quest id cannot serve as a child index: quest 4 is child
    // 8, and child 4 belongs to quest 9.
    for (int p = 0; p < BQ::QuestCount; ++p)
      if (BQ::listQuestIndexs[static_cast<std::size_t>(p)] == quest)
        return *board.parentQuests->GetChild(p)->gameObject().GetComponent<Quest_Bar>();
    // An id outside the display list ends the test with an exception instead of a wrong row.
    throw std::logic_error("no row");
  }
  static int ShownRows(Board_QuestView& board) {
    int shown = 0;
    // Each active row adds 1, as a bool converts to 0 or 1.
    for (int p = 0; p < BQ::QuestCount; ++p) shown += board.parentQuests->GetChild(p)->gameObject().activeSelf();
    return shown;
  }

  foundation::testing::ManualClockRun run;
};

TEST_F(DailyBoards, AQuestStepPaysItsKeysAndTheRowMovesOn) {
  auto& board = Make<Board_QuestView>(kQuestTemplate);
  // Quest 4 has targets 3 and 5, so this reaches the first step and no more.
  BQ::OnUpdateQuestValue(4, 3);
  board.OnQuestCollect(Row(board, 4));
  // The first step pays {5, 3, 0}. Collecting moves the quest to its second step, whose target is
  // 5 and whose reward is two keys of kind 2.
  EXPECT_EQ(GameDatas::KeyCount0(), 5);
  EXPECT_EQ(GameDatas::KeyCount1(), 3);
  EXPECT_EQ(BQ::GetQuestMaxValue(4), 5);
  EXPECT_EQ(BQ::GetBonusQuest(4).key2, 2);
  EXPECT_FALSE(Row(board, 4).btnCollect->activeSelf()) << "step 2 is not reached";
  // The value stays at 3 of 5, so the row offers the way to the quest instead of a collection.
  EXPECT_TRUE(Row(board, 4).btnGo->activeSelf());
}

TEST_F(DailyBoards, AQuestRowsProgressStaysClearOfItsButtons) {
  auto& board = Make<Board_QuestView>(kQuestTemplate);
  const engine::Transform& first = *board.parentQuests->GetChild(0);
  Quest_Bar& row = *first.gameObject().GetComponent<Quest_Bar>();
  row.textProgress->SetText("Completed");
  const engine::Vector3 at = row.textProgress->transform().localPosition();
  // The label's position is taken as its centre, so half the preferred size gives its right and
  // bottom edges.
  const float right = at.x + row.textProgress->preferredWidth() / 2;
  const float bottom = at.y - row.textProgress->preferredHeight() / 2;
  // Each of the three buttons may take the place at the row's right, so the words must end before
  // the left edge of each.
  for (const engine::GameObject* button : {row.btnGo.get(), row.btnCollect.get(), row.btnVideo.get()}) {
    SCOPED_TRACE(button->name());
    EXPECT_LT(right,
              button->transform().localPosition().x - button->GetComponent<engine::BoxCollider2D>()->size().x / 2);
  }
  const engine::GameObject& watch = first.Find("Btn_WatchVideo")->gameObject();
  // The Watch button is cleared by height, not by width: the words' bottom must lie above its
  // upper edge.
  EXPECT_GT(bottom, watch.transform().localPosition().y + watch.GetComponent<engine::BoxCollider2D>()->size().y / 2);
}

// A row's progress bar grows under its words at the row's left, clear of the quest video's
// Watch button, and every step's words read inside the row's frame, left of its keys.
TEST_F(DailyBoards, AQuestRowsBarAndWordsKeepInsideItsFrameAndClearOfItsButtons) {
  auto& board = Make<Board_QuestView>(kQuestTemplate);
  run.run.Frames(3);  // the rows are drawn: the first pays two kinds of keys
  const Quest_Bar& row = *board.parentQuests->GetChild(0)->gameObject().GetComponent<Quest_Bar>();
  // The check on the keys below needs both key rewards visible, or it would measure one that the
  // player cannot see.
  ASSERT_TRUE(row.keyReward2->gameObject().activeSelf());
  constexpr float kFrame = 0.3f;  // the row's rim
  // Positions are local to the row, whose centre is 0, so its left edge is minus half its width;
  // the rim is then added.
  const float left = -row.GetComponent<engine::SpriteRenderer>()->size().x / 2 + kFrame;
  const float barLeft = row.progressBar->localPosition().x;
  const engine::GameObject& watch = row.transform().Find("Btn_WatchVideo")->gameObject();
  const float watchLeft =
      watch.transform().localPosition().x - watch.GetComponent<engine::BoxCollider2D>()->size().x / 2;
  EXPECT_GE(barLeft, left);
  // The bar grows to the right from its own position, so the full width is the widest case.
  EXPECT_LT(barLeft + Quest_Bar::kBarWidth, watchLeft) << "a full bar";
  // The leftmost of the two key rewards counts, less half an icon at the scale it is drawn.
  const float keysLeft = std::min(row.keyReward1->localPosition().x, row.keyReward2->localPosition().x) -
                         row.keyIcon1->size().x * row.keyReward1->localScale().x / 2;
  engine::TextLabel& info = *row.textInfo;
  info.SetText("Quest");
  // A single short word gives the height of one line, against which the longer texts are compared.
  const float oneLine = info.preferredHeight();
  for (int quest = 0; quest < BQ::QuestCount; ++quest)
    for (int step = 0; step < BQ::StepCount(quest); ++step) {
      // One row's label takes the texts of all quests in turn, as only their size and the label's
      // place matter here.
      info.SetText(BQ::GetQuestInfo(quest, step));
      SCOPED_TRACE(info.text());
      const float x = info.transform().localPosition().x, half = info.preferredWidth() / 2;
      EXPECT_GE(x - half, left);
      EXPECT_LE(x + half, keysLeft);
      // The small margin absorbs float rounding; a second line would add far more.
      EXPECT_LE(info.preferredHeight(), oneLine + 0.01f) << "on one line";
    }
}

TEST_F(DailyBoards, PaidKeysCountUpInStepsOfAnEightyEighthOfTheWayAndAtLeastOne) {
  // In each case five keys are paid on top of the second number. From 0 to 1000, an 88th is 11.36,
  // so the first step is 11. From 40 down to 10 and from 0 to 5 an 88th is below 1, so the count
  // moves by one, to 39 and to 1.
  const struct { int shown, before, first; } cases[] = {{0, 995, 11}, {40, 5, 39}, {0, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    // Quest 4 must be uncollected again in each round, or the collection would pay another step.
    PlayerPreferences::DeleteAll();
    // The board takes the count it shows when it is made. Changing the wallet afterwards leaves
    // the text behind and gives it a distance to count.
    GameDatas::SetKeyCount0(c.shown);
    auto& board = Make<Board_QuestView>(kQuestTemplate);
    GameDatas::SetKeyCount0(c.before);
    BQ::OnUpdateQuestValue(4, 3);
    board.OnQuestCollect(Row(board, 4));  // pays 5 keys of kind 0
    ASSERT_EQ(GameDatas::KeyCount0(), c.before + 5);
    // The first step is already visible when the collecting call returns, before any frame runs.
    EXPECT_EQ(board.textCountKeys[0]->text(), std::to_string(c.first) + "/" + std::to_string(BQ::BoxKeyCost[0]));
    run.run.Frames(400);
    // The count must stop exactly at the wallet's amount, without passing it.
    EXPECT_EQ(board.textCountKeys[0]->text(), std::to_string(c.before + 5) + "/" + std::to_string(BQ::BoxKeyCost[0]));
    // The board is closed before the next round makes its own.
    board.gameObject().SetActive(false);
  }
}

TEST_F(DailyBoards, TheLastStepCountsForTheAllClearAndThenOffersAVideoCollect) {
  auto& board = Make<Board_QuestView>(kQuestTemplate);
  BQ::OnUpdateQuestValue(1, 5);
  // One report reached both steps, and each call collects one. Only the second, which is the
  // quest's last, raises the all-clear counter.
  board.OnQuestCollect(Row(board, 1));
  board.OnQuestCollect(Row(board, 1));
  EXPECT_EQ(BQ::GetQuestValue(BQ::ClearAllId), 1);
  EXPECT_TRUE(Row(board, 1).btnVideo->activeSelf()) << "the extra video collection";
  const int keys = GameDatas::KeyCount0();
  // With every step collected, this call asks for a video. None is available, so the wallet must
  // stay as it was.
  board.OnQuestCollect(Row(board, 1));
  EXPECT_EQ(GameDatas::KeyCount0(), keys) << "no video: nothing paid";
}

TEST_F(DailyBoards, AQuestsLastStepPulsesTheRemainCount) {
  auto& board = Make<Board_QuestView>(kQuestTemplate);
  BQ::OnUpdateQuestValue(1, 5);
  board.OnQuestCollect(Row(board, 1));  // its first step: no pulse
  run.run.Frames(3);
  // Only a quest's last step may pulse the count, so its scale is still 1 after the first.
  EXPECT_FLOAT_EQ(board.textRemainCount->transform().localScale().x, 1);
  board.OnQuestCollect(Row(board, 1));  // its last step counts for the all-clear
  float largest = 0;
  // The largest scale is gathered frame by frame, as the pulse has risen and gone back by the end.
  for (int frame = 0; frame < 60; ++frame) {
    run.run.Frames(1);
    largest = std::max(largest, board.textRemainCount->transform().localScale().x);
  }
  EXPECT_FLOAT_EQ(largest, Board_QuestView::kPulseScale);
  EXPECT_FLOAT_EQ(board.textRemainCount->transform().localScale().x, 1) << "and back";
}

TEST_F(DailyBoards, TheAllClearPaysTenKeysAndHidesEveryRow) {
  // This stage leaves the boss and challenge quests closed, so eight quests make up the all-clear.
  Stage_Datas::SetStageTarget(5);
  auto& board = Make<Board_QuestView>(kQuestTemplate);
  board.OnPressedButtonCAQCollect(nullptr);
  EXPECT_EQ(GameDatas::KeyCount2(), 0) << "not yet cleared";
  // Setting the counter to the number of open quests spares the test from collecting each of them.
  BQ::SetQuestValue(BQ::ClearAllId, BQ::getQuestActiveCount());
  board.OnPressedButtonCAQCollect(nullptr);
  EXPECT_EQ(GameDatas::KeyCount2(), 10);
  // The value -1 marks the reward as paid, and the board then shows no rows for the rest of the
  // day.
  EXPECT_EQ(BQ::GetQuestValue(BQ::ClearAllId), -1);
  EXPECT_EQ(ShownRows(board), 0);
  EXPECT_TRUE(board.textQuestClear->activeSelf());
  // Quest 2 still reaches its first target of 2 in the stored progress, but its row must not come
  // back.
  BQ::OnUpdateQuestValue(2, 2);
  EXPECT_EQ(BQ::GetQuestCheckCollectIndex(2), 1) << "reports still count";
  EXPECT_EQ(ShownRows(board), 0);
}

TEST_F(DailyBoards, TheQuestRowsScrollOnceTheyOutgrowTheBoard) {
  auto& board = Make<Board_QuestView>(kQuestTemplate);
  // The rows and the scroll area are measured only after they have been laid out.
  run.run.Frames(2);
  const float bound = board.scroll.boxBound->size().y;
  const float content = board.boxContent->size().y;
  ASSERT_GT(content, bound) << "eight rows do not fit";
  engine::Transform* last = nullptr;
  // The loop keeps the last match, so a hidden row at the end of the list is passed over.
  for (int p = 0; p < BQ::QuestCount; ++p)
    if (board.parentQuests->GetChild(p)->gameObject().activeSelf()) last = board.parentQuests->GetChild(p);
  ASSERT_NE(last, nullptr);
  const auto* go = last->Find("Btn_Go")->gameObject().GetComponent<engine::BoxCollider2D>();
  EXPECT_FALSE(GridScroll::InView(*last));
  // A collider left on outside the visible area could take a tap meant for what is drawn there.
  EXPECT_FALSE(go->enabled()) << "a row out of sight takes no tap";
  // The content's height less the visible height is the furthest the list can scroll.
  board.scroll.scrollView->SetPosition({0, content - bound, 0});
  run.run.Frames(1);
  EXPECT_TRUE(GridScroll::InView(*last)) << "scrolled to the end";
  EXPECT_TRUE(go->enabled());
  // The paid mark hides all rows, and the content shrinks to the visible height so that no empty
  // space can be scrolled.
  BQ::SetQuestValue(BQ::ClearAllId, -1);
  board.ResfreshQuests();
  EXPECT_FLOAT_EQ(board.boxContent->size().y, bound) << "no rows: nothing to scroll";
}

TEST_F(DailyBoards, TheShopIsOpenedOnTheRightTabWithAWayBack) {
  auto& quests = Make<Board_QuestView>(kQuestTemplate);
  auto& vip = Make<Board_VipView>(kVipTemplate);
  run.run.Frames(1);  // the rows are filled
  std::vector<BoardID> opened;
  // The listener notes each board that is asked for, so the test can check the request without a
  // shop.
  Observer::EventDispatcher::Instance().RegisterListener(
      EventID::OpenBoard,
      Observer::EventCallback<BoardEvent>(quests, [&](const BoardEvent& payload) { opened.push_back(payload.id); }));
  // Both quests lead to the sale tab and back to the quest board, while the VIP top-up leads to
  // the gems tab and back to the VIP board.
  const struct {
    std::function<void()> press;
    ShopTab tab;
    BoardID back;
  } cases[] = {{[&] { quests.OnQuestGo(Row(quests, 4)); }, ShopTab::Sale, BoardID::BoardQuest},
               {[&] { quests.OnQuestGo(Row(quests, 7)); }, ShopTab::Sale, BoardID::BoardQuest},
               {[&] { vip.OnPressedButtonVipTopUp(); }, ShopTab::Gems, BoardID::BoardVip}};
  for (const auto& c : cases) {
    // The tab and the way back are static. They are set to values that no case expects, so a press
    // that failed to write them would show.
    Board_Shop::tab() = ShopTab::Coins;
    Board_Shop::backBoard() = BoardID::BoardHome;
    opened.clear();
    c.press();
    EXPECT_EQ(Board_Shop::tab(), c.tab);
    EXPECT_EQ(Board_Shop::backBoard(), c.back);
    // Comparing the whole list also catches a second request from the same press.
    EXPECT_EQ(opened, std::vector<BoardID>{BoardID::BoardShopBig});
  }
}

// Closed on its way back to the home board, the VIP board forgets where it came from; closed
// for a top-up it keeps it, so that the shop's back brings it back over the home board.
TEST_F(DailyBoards, TheVipBoardKeepsWhereItCameFromOnlyOverATopUp) {
  auto& vip = Make<Board_VipView>(kVipTemplate);
  // The home board is the starting place in both cases, so the difference comes from the top-up
  // alone.
  const struct {
    bool topUp;
    BoardID after;
  } cases[] = {{false, BoardID::None}, {true, BoardID::BoardHome}};
  for (const auto& c : cases) {
    Board_Vip::backBoard() = BoardID::BoardHome;
    // The round before closed the board, so it is made active again.
    vip.gameObject().SetActive(true);
    if (c.topUp) vip.OnPressedButtonVipTopUp();
    vip.CloseBoard();
    EXPECT_EQ(Board_Vip::backBoard(), c.after) << (c.topUp ? "top-up" : "back");
  }
}

TEST_F(DailyBoards, MissingKeysAreBoughtForGemsWithoutOpeningTheBox) {
  // The box type is static and is set before the board is made.
  Board_QuestRewards::typeBox() = 1;
  auto& board = Make<Board_QuestRewards>(kQuestRewardsTemplate);
  GameDatas::SetKeyCount1(12);
  // With 12 of 30 keys, 18 are missing at 20 gems each, which makes 360. One gem less must refuse
  // the purchase and leave the keys alone.
  GameDatas::SetGems(359);
  EXPECT_FALSE(board.BuyKeys(18, 18 * BQ::KeyPrices[1]));
  EXPECT_EQ(GameDatas::KeyCount1(), 12);
  GameDatas::SetGems(360);
  EXPECT_TRUE(board.BuyKeys(18, 360));
  EXPECT_EQ(GameDatas::KeyCount1(), 30);
  EXPECT_EQ(GameDatas::Gems(), 0);
  // Buying only fills the wallet up to 30; the player still has to press for the opening.
  EXPECT_FALSE(board.isOpening);
  // The opening takes all 30 keys at once, before its animation has ended.
  board.OnPressedButtonOpenNow();
  EXPECT_EQ(GameDatas::KeyCount1(), 0);
  EXPECT_TRUE(board.isOpening);
  board.OnPressedButtonOpenNow();  // ignored while it opens
  EXPECT_EQ(GameDatas::KeyCount1(), 0);
}

TEST_F(DailyBoards, TheBackKeyClosesTheBuyKeysNoticeBeforeTheBoard) {
  // A bare popup under the template's name is enough here, as only its being shown or hidden is
  // checked.
  engine::Resources::RegisterTemplate(Popup_Notices::kTemplate, [](engine::GameObject& root) {
    root.AddComponent<Popup_Notices>();
    root.SetActive(false);
  });
  Board_QuestRewards::typeBox() = 0;
  auto& board = Make<Board_QuestRewards>(kQuestRewardsTemplate);
  std::vector<BoardID> opened;
  // Leaving the board shows as a request for another one, so an empty list means that the board
  // stayed.
  Observer::EventDispatcher::Instance().RegisterListener(
      EventID::OpenBoard,
      Observer::EventCallback<BoardEvent>(board, [&](const BoardEvent& payload) { opened.push_back(payload.id); }));
  EXPECT_FALSE(board.keyBuyGroup->activeSelf());
  // The wallet is empty, so the press cannot open the box and brings up the notice with the price
  // instead.
  board.OnPressedButtonOpenNow();  // no keys: their price
  ASSERT_TRUE(Popup_Notices::Shared()->gameObject().activeSelf());
  EXPECT_TRUE(board.keyBuyGroup->activeSelf()) << "the keys and their price over the notice";
  // The first press of the back key is used up by the notice. The price group must go with it, or
  // it would be left on the board alone.
  board.Escape();
  run.run.Frames(2);
  EXPECT_FALSE(Popup_Notices::Shared()->gameObject().activeSelf());
  EXPECT_FALSE(board.keyBuyGroup->activeSelf());
  EXPECT_TRUE(opened.empty()) << "the board stays";
  // With the notice gone, the same key leaves for the quest board.
  board.Escape();
  EXPECT_EQ(opened, std::vector<BoardID>{BoardID::BoardQuest});
}

TEST_F(DailyBoards, TheFirstFreeOpeningNeedsNoVideo) {
  Board_QuestRewards::typeBox() = 0;
  auto& board = Make<Board_QuestRewards>(kQuestRewardsTemplate);
  // No video is available in this test, so the opening can only come from the first free one.
  board.OnPressedButtonOpenFree();
  EXPECT_TRUE(board.isOpening);
  // The mark ends the free start for this box, and the saved moment begins its cooldown.
  EXPECT_EQ(PlayerPreferences::GetInt("FIRST_FREE_BOX0", 0), 1);
  EXPECT_TRUE(MyLibrary::ReadSavedMoment("TIME_OPEN_BOX0").has_value());
  // Closing the cover finishes the first opening, so the check below cannot be met by the old one.
  board.OnPressedButtonExitRewardCover();
  board.OnPressedButtonOpenFree();
  EXPECT_FALSE(board.isOpening) << "then a video and the cooldown";
}

TEST_F(DailyBoards, TheBonusVideoWaitsOnTheLastCellAndCountsForItsOpeningOnly) {
  PlayerPreferences::SetString("PRO_ExpiryDateTime", "PRO_VERSION_IS_ACTIVED");  // videos granted at once
  Board_QuestRewards::typeBox() = 0;
  auto& board = Make<Board_QuestRewards>(kQuestRewardsTemplate);
  // The button is shown by hand first; otherwise finding it hidden would prove nothing.
  board.btnBonusVideo->SetActive(true);
  board.OnPressedButtonOpenFree();
  EXPECT_FALSE(board.btnBonusVideo->activeSelf()) << "hidden by every opening";
  // The frames let the opening run to its end, after which the button takes its place.
  run.run.Frames(240);
  ASSERT_FALSE(board.isOpening);
  // The list may hold more cells than this opening filled, so the last one is found through the
  // used count.
  const engine::Vector3 last = board.listRewards->GetChild(board.used - 1)->position();
  const engine::Vector3 at = board.btnBonusVideo->transform().position();
  EXPECT_NEAR(at.x, last.x, 1e-4f);
  EXPECT_NEAR(at.y, last.y, 1e-4f);
  EXPECT_NEAR(at.z, last.z - 0.5f, 1e-4f) << "in front of the cell";
  board.OnPressedButtonBonusWatchAds();
  EXPECT_TRUE(board.isBonus);
  // The bonus belongs to the rewards under this cover and must not reach the next box.
  board.OnPressedButtonExitRewardCover();
  EXPECT_FALSE(board.isBonus) << "the closed cover ends it";
  // The bonus is switched on again without an opening to show that the start of a new one clears
  // it too.
  board.OnPressedButtonBonusWatchAds();
  // Thirty keys are the price of the box, so the opening is paid for and does not stop at the
  // notice.
  GameDatas::SetKeyCount0(30);
  board.OnPressedButtonOpenNow();
  EXPECT_FALSE(board.isBonus) << "a new opening starts without one";
}

TEST_F(DailyBoards, KeyBoxVipPointsWaitForTheCoverAndSurviveAKill) {
  Board_QuestRewards::typeBox() = 2;
  auto& board = Make<Board_QuestRewards>(kQuestRewardsTemplate);
  RewardGrant grant(board, GrantBoard::Board_QuestRewards);
  // Two grants of five are made to check that waiting points add up and the second does not
  // replace the first.
  grant.SaveDataReward(Shop_Pack::VipPoint, 5, nullptr, 0);
  grant.SaveDataReward(Shop_Pack::VipPoint, 5, nullptr, 0);
  EXPECT_EQ(GameDatas::VipPoints(), 0);
  // Destroying the board without closing the cover plays the part of the game being ended there.
  engine::Destroy(board.gameObject());  // killed with the cover open
  run.run.Frames(1);
  // The waiting points are paid when the next board is made, without a cover being closed.
  auto& again = Make<Board_QuestRewards>(kQuestRewardsTemplate);
  EXPECT_EQ(GameDatas::VipPoints(), 10) << "the two draws' points, paid once";
  // Closing the cover afterwards must find nothing left to pay, or the points would count twice.
  again.OnPressedButtonExitRewardCover();
  EXPECT_EQ(GameDatas::VipPoints(), 10);
}

TEST_F(DailyBoards, AKeyBoxOpeningFillsItsCellsAndGrantsAtOnce) {
  Board_QuestRewards::typeBox() = 0;
  auto& board = Make<Board_QuestRewards>(kQuestRewardsTemplate);
  const int cells = board.DrawAndGrant();
  // Box 0 makes five draws and each fills one cell, so the number of cells equals the number of
  // draws.
  EXPECT_EQ(cells, BQ::NumberRewards[0]) << "box 0 draws no multi-device kinds";
}

// What the wallet holds of a reward kind: devices by rank, cards over every drone or ship.
int Held(int kind) {
  using P = Shop_Pack;
  int held = 0;
  switch (kind) {
    case P::Gcoins: return GameDatas::Coins();
    case P::Gems: return GameDatas::Gems();
    case P::Item0:
    case P::Item1:
    case P::Item2:
    // The four item kinds follow one another, so the difference from the first is the item's
    // index, 0 to 3.
    case P::Item3: return Stage_Datas::GetItemCount(kind - P::Item0);
    case P::Overdrive: return GameDatas::OverDrive();
    case P::Energy: return GameDatas::Energy();
    case P::DroneExp: return Drone_Saved_Datas::GetDroneExp();
    case P::DroneCards:
      // An opening may give cards for any drone, so the cards of all of them are added up.
      for (int drone = 0; drone < Drone_Get_Datas::kDrones; ++drone)
        held += Drone_Saved_Datas::GetDroneCards(Drone_Get_Datas::kFirstDrone + drone);
      return held;
    case P::PlayerCards:
      for (int ship = 0; ship < Player_Get_Datas::kShips; ++ship)
        held += Player_Saved_Datas::GetPlayerCards(10001 + ship);
      return held;
    case P::WingCoins: return GameDatas::WingCoins();
    case P::VipPoint: return GameDatas::VipPoints();
    default:
      // Each device is an entry of its own, so those whose rank matches the kind are counted one
      // by one.
      for (const auto& [instance, device] : Device_Saved_Data::GetAllDevices())
        held += device->rank == kind - P::DeviceC;
      return held;
  }
}

TEST_F(DailyBoards, AKeyBoxOpeningPutsWhatItsCellsShowInTheWalletAndItsVipPointsAtTheClose) {
  // Kinds are used as array indexes, which makes the VIP points' kind the highest one allowed.
  constexpr int kKinds = Shop_Pack::VipPoint + 1;
  for (int box = 0; box < 3; ++box) {
    Board_QuestRewards::typeBox() = box;
    auto& board = Make<Board_QuestRewards>(kQuestRewardsTemplate);
    // A fixed seed for each box gives the same draws on every run, so a failure can be repeated.
    board.random.Seed(static_cast<std::uint32_t>(box + 1));
    for (int opening = 0; opening < 20; ++opening) {
      // The trace number names box and opening together: 207 is box 2, opening 7.
      SCOPED_TRACE(box * 100 + opening);
      std::array<int, kKinds> before{}, shown{};
      // The wallet is read anew before each opening, so what earlier ones paid drops out of the
      // difference.
      for (int kind = 0; kind < kKinds; ++kind) before[static_cast<std::size_t>(kind)] = Held(kind);
      const int cells = board.DrawAndGrant();
      for (int i = 0; i < cells; ++i) {
        const Box_Rewards& cell = *board.listRewards->GetChild(i)->gameObject().GetComponent<Box_Rewards>();
        // A kind beyond the table would write outside the arrays, so the test stops here first.
        ASSERT_LT(cell.id, kKinds);
        // Several cells may show the same kind, so their numbers are added up.
        shown[static_cast<std::size_t>(cell.id)] += cell.number;
      }
      for (int kind = 0; kind < kKinds; ++kind) {
        const auto k = static_cast<std::size_t>(kind);
        // Every kind must match exactly and at once, apart from VIP points, which have to stay
        // unpaid until the cover closes.
        EXPECT_EQ(Held(kind) - before[k], kind == Shop_Pack::VipPoint ? 0 : shown[k]) << "kind " << kind;
      }
      board.OnPressedButtonExitRewardCover();
      EXPECT_EQ(Held(Shop_Pack::VipPoint) - before[Shop_Pack::VipPoint], shown[Shop_Pack::VipPoint])
          << "paid at the close";
    }
  }
}

// The key boxes' attention markers and the loading mark, with videos from the primary network.
TEST(KeyBoxVideo, MarkersPointAtWhatOpensNowAndTheLoadingMarkCoversTheVideo) {
  // The same steps run with the video watched to its end and closed early, and the checks at the
  // end expect opposite results.
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    ads_testing::AdsRun run("", R"("fillRate": 0)");
    // This test does not use the fixture above and so registers its templates itself.
    RegisterRewardTemplates();
    RegisterDailyTemplates();
    PooledMarks::Register();
    // The markers come from the pool, which must exist before the board asks for them.
    engine::GameObject::Create("Pool").AddComponent<PoolingManager>();
    // The board can offer the video only once one is loaded, so the run goes on until the ad
    // caller reports it.
    ASSERT_TRUE(run.Pump(AdsCaller::IsRewardedVideoReady));
    Board_QuestRewards::typeBox() = 0;
    PlayerPreferences::SetInt("FIRST_FREE_BOX0", 1);  // so the free opening takes a video
    // One key short of the price, so that a single key decides whether the marker shows.
    GameDatas::SetKeyCount0(BQ::BoxKeyCost[0] - 1);
    engine::GameObject* object = engine::Instantiate(*engine::Resources::Load(kQuestRewardsTemplate));
    object->SetActive(true);
    auto& board = *object->GetComponent<Board_QuestRewards>();
    board.OpenBoard();

    const auto placedOn = [](const engine::Ref<engine::GameObject>& marker,
                             const engine::Ref<engine::Transform>& button) {
      const engine::Vector3 at = marker->transform().localPosition();
      // The offsets are compared exactly, as they are expected to be set from the same constants
      // and not calculated.
      return marker->transform().parent() == button.get() && at.x == 1.5f && at.y == 0.625f && at.z == -0.1f;
    };
    ASSERT_TRUE(board.focusOpen);
    EXPECT_TRUE(placedOn(board.focusOpen, board.allBtnOpen[0]));
    EXPECT_FALSE(board.focusOpen->activeSelf()) << "one key short";
    GameDatas::SetKeyCount0(BQ::BoxKeyCost[0]);
    // A change of the wallet does not reach the marker by itself here; the refresh compares the
    // keys with the price again.
    board.ResfreshRewards();
    EXPECT_TRUE(board.focusOpen->activeSelf()) << "the keys suffice";

    ASSERT_TRUE(board.focusVideo);
    EXPECT_TRUE(placedOn(board.focusVideo, board.allBtnOpen[1]));
    EXPECT_TRUE(board.focusVideo->activeSelf()) << "off cooldown with a video ready";

    board.OnPressedButtonOpenFree();
    // The video starts some frames after the press, so the loading mark is checked only once it
    // plays.
    ASSERT_TRUE(run.Pump([&] { return run.screen().IsPlaying(); }));
    EXPECT_TRUE(board.loadingObject->activeSelf()) << "while the video runs";
    if (!watched) run.screen().CloseEarly();
    // Either result must take the loading mark away, or it would go on covering the board.
    ASSERT_TRUE(run.Pump([&] { return !board.loadingObject->activeSelf(); })) << "hidden by either result";
    EXPECT_EQ(board.isOpening, watched);
    // The cooldown starts with the opening, so a video closed early costs the player nothing.
    EXPECT_EQ(MyLibrary::ReadSavedMoment("TIME_OPEN_BOX0").has_value(), watched);
    run.Frames(70);  // the next tick of the board's timer
    // After a watched video the box cools down and its marker goes; after an early close it can
    // still be opened and keeps it.
    EXPECT_EQ(board.focusVideo->activeSelf(), !watched) << "hidden while the box cools down";
  }
}

// The next day's early collect offers its video with the video icon; a watched video collects the
// day and counts it.
TEST(LoginCalendarVideo, TheEarlyCollectOffersItsVideoAndAWatchedOneCollectsTheDay) {
  ads_testing::AdsRun run("", R"("fillRate": 0)");
  RegisterRewardTemplates();
  RegisterDailyTemplates();
  ASSERT_TRUE(run.Pump(AdsCaller::IsRewardedVideoReady));
  // Three days are logged and collected, so index 3, the fourth day, is the next and can only be
  // had early.
  Board_GiftLogin::SetLogInCount(3);
  for (int day = 0; day < 3; ++day) Board_GiftLogin::SetCollectGift(day, 1);
  engine::GameObject* object = engine::Instantiate(*engine::Resources::Load(kGiftLoginTemplate));
  object->SetActive(true);
  auto& board = *object->GetComponent<Board_GiftLoginView>();
  auto& day4 = *board.parentTabLogIn->GetChild(3)->gameObject().GetComponent<Tab_LogIn>();
  EXPECT_EQ(day4.textBtnLabel->text(),
            "<sprite=4> <color=white>" + language::LanguageManager::GetText("txt_collect") + "</color>");
  board.OnCollect(day4);
  // The day is collected when the video has ended, not when the button is pressed.
  ASSERT_TRUE(run.Pump([] { return Board_GiftLogin::IsCollectGift(3); }));
  // Collecting early also counts the day as logged in, which moves the count from 3 to 4.
  EXPECT_EQ(Board_GiftLogin::LogInCount(), 4);
}

TEST_F(DailyBoards, TheOneTimeVipPackCostsItsPriceToTheGem) {
  GameDatas::SetVipPoints(10);
  // The pack costs 100 gems. With 99 nothing may change, and with exactly 100 it is bought and the
  // wallet ends at 0.
  GameDatas::SetGems(99);
  auto& board = Make<Board_VipView>(kVipTemplate);
  EXPECT_EQ(board.vipIndexShow, 0);
  board.OnPressedButtonVipBuyRewards();
  EXPECT_FALSE(Board_Vip::IsBoughtVipRewards(0));
  EXPECT_EQ(GameDatas::Gems(), 99);
  GameDatas::SetGems(100);
  board.OnPressedButtonVipBuyRewards();
  EXPECT_TRUE(Board_Vip::IsBoughtVipRewards(0));
  EXPECT_EQ(GameDatas::Gems(), 0);
  // The one-time pack gives way to the daily one once it is bought.
  EXPECT_TRUE(board.btnPurchase->activeSelf()) << "the daily real-money pack opens";
  // Ten points are enough for the first level only, so the next page shows its cover.
  board.OnPressedButtonVipNext();
  EXPECT_TRUE(board.lockCover->activeSelf()) << "level 2 is locked";
}

TEST_F(DailyBoards, TheFreeGiftLendsAnItemOncePerDay) {
  GameDatas::SetVipPoints(55);
  auto& board = Make<Board_VipView>(kVipTemplate);
  board.OnPressedButtonVipBuyRewardsFree();
  EXPECT_TRUE(Board_Vip::IsGetVipFree());
  // The lent item is kept as a stored flag, separate from the mark that the gift was taken.
  EXPECT_EQ(PlayerPreferences::GetInt("IS_VIP_FREE_ITEMS", 0), 1);
  // The reset takes back the mark, so that the gift can be taken again.
  Board_Vip::ResetVipFree();
  EXPECT_FALSE(Board_Vip::IsGetVipFree());
}

TEST_F(DailyBoards, TheX2ButtonsFollowTheCoinsAndTheMembership) {
  auto& board = Make<Board_GiftLoginView>(kGiftLoginTemplate);
  board.OnTab(1);
  MyLibrary::UpdateSystemTimeSaved(Board_GiftLogin::KeyTimeRewards);
  // Each row gives the seconds of coins gathered and the membership, then the buttons expected. At
  // 240 seconds only the plain collect shows; at 300 the premium offer joins it, and a member gets
  // the doubled collect in place of both.
  const struct {
    int seconds;
    bool premium, collect, x2Premium, openPremium;
  } cases[] = {{0, false, true, false, false},
               {240, false, true, false, false},
               {300, false, true, false, true},
               {300, true, false, true, false}};
  for (const auto& c : cases) {
    MyLibrary::UpdateSystemTimeSaved(Board_GiftLogin::KeyTimeRewards);
    // The start is saved as now and then moved back, so the coins' time passes without changing
    // the test's clock.
    MyLibrary::UpdateSystemTimeAddSaved(Board_GiftLogin::KeyTimeRewards, -c.seconds);
    PlayerPreferences::SetString("PRO_ExpiryDateTime", c.premium ? "PRO_VERSION_IS_ACTIVED" : "FREE_VERSION");
    board.SetGifts();
    EXPECT_EQ(board.btnCollect->activeSelf(), c.collect) << c.seconds;
    EXPECT_EQ(board.btnCollectX2Premium->activeSelf(), c.x2Premium) << c.seconds;
    EXPECT_EQ(board.btnOpenPremium->activeSelf(), c.openPremium)
        << c.seconds << ": no video, the premium offer instead";
    // The doubled collect by video needs a video ready, and this test has none in any row.
    EXPECT_FALSE(board.btnCollectX2->activeSelf());
  }
}

TEST_F(DailyBoards, ThePremiumCollectDoublesTheCoinsOnly) {
  PlayerPreferences::SetString("PRO_ExpiryDateTime", "PRO_VERSION_IS_ACTIVED");
  auto& board = Make<Board_GiftLoginView>(kGiftLoginTemplate);
  board.OnTab(1);
  MyLibrary::UpdateSystemTimeSaved(Board_GiftLogin::KeyTimeRewards);
  // The start is moved back by one hour, which is worth 1440 coins here before doubling.
  MyLibrary::UpdateSystemTimeAddSaved(Board_GiftLogin::KeyTimeRewards, -3600);
  board.SetGifts();
  // The coins are compared with the amount held before, so the test does not depend on what a new
  // wallet contains.
  const int coins = GameDatas::Coins();
  board.OnPressedButtonCollectGiftsX2Premium();
  EXPECT_EQ(GameDatas::Coins(), coins + 2 * 1440);
  EXPECT_TRUE(board.coverRewards->activeSelf());
  EXPECT_EQ(DailyCells::CellAt(*board.listRewards, 0)->textBonus->text(),
            "X2" + language::LanguageManager::GetText("txt_bonus"));
  // Collecting must restart the gathering, or the same hour could be collected again.
  EXPECT_EQ(board.accrual.coins, 0) << "the clock starts over";
}

TEST_F(DailyBoards, TheSpeedUpPopupOpensByItselfThreeTimesADay) {
  auto& board = Make<Board_GiftLoginView>(kGiftLoginTemplate);
  int opened = 0;
  for (int i = 0; i < 4; ++i) {
    // The popup is hidden before each try, so finding it active means that this visit to the tab
    // opened it.
    board.popupBuySpeed->gameObject().SetActive(false);
    board.OnTab(1);
    opened += board.popupBuySpeed->gameObject().activeSelf();
  }
  // Four visits on the same day give three openings, so the last one is over the limit.
  EXPECT_EQ(opened, 3);
  Board_GiftLogin::SetForeverTime();
  board.OnPressedButtonXSpeed();
  // Whatever the first press did is hidden, so the check concerns the second press alone.
  board.popupBuySpeed->gameObject().SetActive(false);
  board.OnPressedButtonXSpeed();
  EXPECT_FALSE(board.popupBuySpeed->gameObject().activeSelf()) << "never once permanent";
}

TEST_F(DailyBoards, HolidayOutcomes) {
  // The threshold depends on the gems held: a full wallet raises it to 65, and 100 gems give 20.
  GameDatas::SetGems(2500);
  EXPECT_EQ(Popup_HolidayGiftView::Threshold(), 65);
  GameDatas::SetGems(100);
  EXPECT_EQ(Popup_HolidayGiftView::Threshold(), 20);
  using O = HolidayOutcome;
  // A roll at or above the threshold gives the premium trial, so 20 of 20 does and 19 does not.
  // Below it a ship trial comes if one is possible, else rewards. A member gets rewards even with
  // a roll of 99.
  const struct {
    int r, threshold;
    bool premium, ship;
    O outcome;
  } cases[] = {{20, 20, false, true, O::PremiumTrial}, {19, 20, false, true, O::ShipTrial},
               {19, 20, false, false, O::Rewards},     {99, 20, true, false, O::Rewards},
               {64, 65, false, false, O::Rewards},     {65, 65, false, true, O::PremiumTrial}};
  for (const auto& c : cases)
    EXPECT_EQ(Popup_HolidayGiftView::Outcome(c.r, c.threshold, c.premium, c.ship), c.outcome) << c.r;
}

TEST_F(DailyBoards, TheHolidayBundleGivesTwoHundredGemsAndThirtyShipCardsSpreadOverOwnedShips) {
  // Three ships are unlocked so that the cards have more than one place to go.
  for (int id = 10001; id <= 10003; ++id) Player_Saved_Datas::SetPlayerUnlocked(id, 1);
  auto& popup = Make<Popup_HolidayGiftView>(Popup_HolidayGift::kTemplate);
  const int gems = GameDatas::Gems();
  // The ships' earlier cards are added up first, as only the increase belongs to the bundle.
  int cardsBefore = 0;
  for (int id = 10001; id <= 10003; ++id) cardsBefore += Player_Saved_Datas::GetPlayerCards(id);
  popup.SetListRewards();
  EXPECT_EQ(GameDatas::Gems(), gems + 200);
  int cards = 0;
  for (int id = 10001; id <= 10003; ++id) cards += Player_Saved_Datas::GetPlayerCards(id);
  // How the cards are shared out may vary, so the total over the three ships is checked and not
  // each ship's part.
  EXPECT_EQ(cards - cardsBefore, 30);
  EXPECT_EQ(DailyCells::CellAt(*popup.parentRewards, 0)->id, Shop_Pack::Gems) << "the gems come first";
  EXPECT_TRUE(popup.parentRewards->gameObject().activeSelf());
}

TEST_F(DailyBoards, AClaimAcrossMidnightGoesToTheNewDay) {
  run.SetLocal(7, 2024, 2, 8, 23, 59, 59);
  // The old day's key is built before midnight, so the test can show later that it was left
  // untouched.
  const std::string before = Popup_HolidayGift::ClaimKey(Popup_HolidayGift::Today());
  run.SetLocal(7, 2024, 2, 9, 0, 0, 1);
  // The claim takes its day at the moment it is recorded, two seconds later and already on 9
  // February.
  Popup_HolidayGiftView::RecordClaim();
  EXPECT_EQ(PlayerPreferences::GetInt(before, 0), 0);
  // The key spells the date as day, month and year, with two digits for day and month.
  EXPECT_EQ(PlayerPreferences::GetInt("CLAIM_GIFT_09_02_2024", 0), 1);
}

}  // namespace
