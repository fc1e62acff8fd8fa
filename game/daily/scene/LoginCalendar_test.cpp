// The login calendar on its board: collect order, the early collect, a day of items, the cycle
// end with and without the bought row, VIP points left pending by a game killed with the reward
// cover open, and the days' list gliding to the last collected day.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/daily/login_board/Board_GiftLoginView.h"
#include "game/daily/scene/DailyTemplates.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/Popup.h"
#include "game/ui/rewards/RewardTemplates.h"

namespace {

using BGL = Board_GiftLogin;

class LoginCalendar : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterRewardTemplates();
    RegisterDailyTemplates();
  }
  LoginCalendar() { run.SetLocal(7, 2026, 4, 1, 9); }

  Board_GiftLoginView& Board() {
    if (!board) {
      engine::GameObject* object = engine::Instantiate(*engine::Resources::Load(kGiftLoginTemplate));
      board = object->GetComponent<Board_GiftLoginView>();
      object->SetActive(true);
    }
    return *board;
  }
  void Tap(int day) {
    Board_GiftLoginView& shown = Board();
    shown.OnCollect(*shown.parentTabLogIn->GetChild(day)->gameObject().GetComponent<Tab_LogIn>());
  }
  static void CollectUpTo(int days, bool bought) {
    for (int i = 0; i < days; ++i) {
      BGL::SetCollectGift(i, 1);
      if (bought) BGL::SetCollectGiftX(i, 1);
    }
  }

  foundation::testing::ManualClockRun run;
  Board_GiftLoginView* board = nullptr;
};

TEST_F(LoginCalendar, TheDaysScrollAndOpenAtTheRowOfTheLastCollectedDay) {
  BGL::SetLogInCount(13);
  CollectUpTo(12, false);  // day 12 sits in the third row
  Board_GiftLoginView& shown = Board();
  run.run.Frames(120);
  const float bound = shown.calendarScroll.boxBound->size().y;
  EXPECT_GT(shown.calendarContent->size().y, bound) << "six rows do not fit";
  const engine::Transform& port = *shown.parentTabLogIn->parent();
  EXPECT_NEAR(port.localPosition().y, 2 * Board_GiftLoginView::kDayRowStep, 0.05f);
  EXPECT_TRUE(GridScroll::InView(*shown.parentTabLogIn->GetChild(12))) << "the next day to collect";
  EXPECT_FALSE(GridScroll::InView(*shown.parentTabLogIn->GetChild(0)));
}

TEST_F(LoginCalendar, DaysAreCollectedInOrder) {
  BGL::SetLogInCount(3);
  BGL::SetCollectGift(0, 1);
  Tap(2);
  EXPECT_FALSE(BGL::IsCollectGift(2)) << "day 2 waits first";
  Tap(1);
  Tap(2);
  EXPECT_TRUE(BGL::IsCollectGift(1));
  EXPECT_TRUE(BGL::IsCollectGift(2));
}

TEST_F(LoginCalendar, TheBoughtCopyOfAnEarlierDayComesFirst) {
  BGL::SetLogInCount(3);
  BGL::SetIsBoughtX(true);
  CollectUpTo(2, false);
  BGL::SetCollectGiftX(0, 1);
  Tap(2);
  EXPECT_FALSE(BGL::IsCollectGift(2));
  Tap(1);  // its bought copy
  EXPECT_TRUE(BGL::IsCollectGiftX(1));
  Tap(2);
  EXPECT_TRUE(BGL::IsCollectGift(2));
}

TEST_F(LoginCalendar, APremiumMemberCollectsTheNextDayEarlyWithoutAVideo) {
  PlayerPreferences::SetString("PRO_ExpiryDateTime", "PRO_VERSION_IS_ACTIVED");
  BGL::SetLogInCount(3);
  CollectUpTo(3, false);
  Tap(3);
  EXPECT_TRUE(BGL::IsCollectGift(3));
  EXPECT_EQ(BGL::LogInCount(), 4);
  EXPECT_FALSE(BGL::IsFreeNextDay()) << "once a day";
  Tap(4);
  EXPECT_FALSE(BGL::IsCollectGift(4));
}

TEST_F(LoginCalendar, WithoutAVideoTheEarlyCollectGrantsNothing) {
  BGL::SetLogInCount(3);
  CollectUpTo(3, false);
  Tap(3);
  EXPECT_FALSE(BGL::IsCollectGift(3));
  EXPECT_EQ(BGL::LogInCount(), 3);
  EXPECT_TRUE(BGL::IsFreeNextDay());
}

TEST_F(LoginCalendar, ADayOfItemsGivesOneOfEach) {
  BGL::SetLogInCount(11);
  CollectUpTo(10, false);
  std::array<int, 4> before{};
  for (int item = 0; item < 4; ++item) before[static_cast<std::size_t>(item)] = Stage_Datas::GetItemCount(item);
  Tap(10);  // 5 items
  for (int item = 0; item < 4; ++item)
    EXPECT_EQ(Stage_Datas::GetItemCount(item), before[static_cast<std::size_t>(item)] + 1) << item;
}

TEST_F(LoginCalendar, TheBoughtRowsButtonWaitsForAStorePriceAndGoesOnceBought) {
  Board_GiftLoginView& shown = Board();
  EXPECT_EQ(shown.textPriceIAP->text(), "Opps!") << "no store in this run";
  EXPECT_TRUE(shown.parentIAP->activeSelf());
  BGL::SetIsBoughtX(true);
  shown.CheckIAPButtons();
  EXPECT_FALSE(shown.parentIAP->activeSelf());
  EXPECT_TRUE(shown.parentNoIAP->activeSelf());
}

TEST_F(LoginCalendar, TheLastDayEndsTheCycleWithoutTheBoughtRow) {
  BGL::SetLogInCount(30);
  CollectUpTo(29, false);
  Tap(29);
  EXPECT_EQ(BGL::LogInCount(), 0);
  EXPECT_EQ(BGL::ResetDailyGiftCount(), 1);
  EXPECT_FALSE(BGL::IsCollectGift(0));
}

TEST_F(LoginCalendar, WithTheBoughtRowTheCycleWaitsForItsCopyOfTheLastDay) {
  BGL::SetLogInCount(30);
  BGL::SetIsBoughtX(true);
  CollectUpTo(29, true);
  Tap(29);
  EXPECT_TRUE(BGL::IsCollectGift(29));
  board->SetRewards();  // a redraw keeps the paid copy
  board->gameObject().SetActive(false);
  board->gameObject().SetActive(true);  // and so does opening again
  EXPECT_EQ(BGL::ResetDailyGiftCount(), 0);
  Tap(29);
  EXPECT_EQ(BGL::ResetDailyGiftCount(), 1);
  EXPECT_EQ(BGL::LogInCount(), 0);
  EXPECT_FALSE(BGL::IsBoughtX());
}

TEST_F(LoginCalendar, VipPointsOfACoverLeftOpenArePaidOnceNextTime) {
  BGL::SetLogInCount(2);
  BGL::SetCollectGift(0, 1);
  Tap(1);  // day 2 carries 10 VIP points
  EXPECT_EQ(GameDatas::VipPoints(), 0) << "paid when the cover closes";
  engine::Destroy(board->gameObject());  // the game is killed with the cover open
  board = nullptr;
  run.run.Frames(1);
  Board();
  EXPECT_EQ(GameDatas::VipPoints(), 10);
  board->gameObject().SetActive(false);
  board->gameObject().SetActive(true);
  EXPECT_EQ(GameDatas::VipPoints(), 10) << "once";
}

TEST_F(LoginCalendar, ClosingTheCoverPaysItsVipPoints) {
  BGL::SetLogInCount(2);
  BGL::SetCollectGift(0, 1);
  Tap(1);
  Board().OnPressedButtonExitRewardCover();
  EXPECT_EQ(GameDatas::VipPoints(), 10);
  EXPECT_FALSE(Board().coverRewards->activeSelf());
}

// The time tab's info button shows the rates behind the accrual: coins, drone experience and
// items per minute.
TEST_F(LoginCalendar, TheRatesInfoShowsWhatAccruesPerMinute) {
  GameDatas::SetTimeRewards(2);
  Board_GiftLoginView& shown = Board();
  shown.OnTab(1);
  ASSERT_TRUE(shown.popupInfo);
  EXPECT_FALSE(shown.popupInfo->activeSelf());
  shown.OnPressedButtonInfo();
  EXPECT_TRUE(shown.popupInfo->activeSelf());
  const std::string perMinute = language::LanguageManager::GetText("txt_min");
  EXPECT_EQ(shown.textInfoCoinRate->text(), "26/" + perMinute);
  EXPECT_EQ(shown.textInfoExpRate->text(), "10/" + perMinute);
  EXPECT_EQ(shown.textInfoItemRate->text(), "1/200 " + perMinute);
}

TEST_F(LoginCalendar, TheCollectButtonsCaptionsLieRightOfItsIcon) {
  Board_GiftLoginView& shown = Board();
  const Tab_LogIn& cell = *shown.parentTabLogIn->GetChild(0)->gameObject().GetComponent<Tab_LogIn>();
  engine::TextLabel& caption = *cell.textBtnLabel;
  const engine::SpriteRenderer& icon = *cell.btnIconRenderer;
  const float iconRight = icon.transform().localPosition().x + icon.size().x / 2;
  const float buttonRight = cell.btnReward->GetComponent<engine::BoxCollider2D>()->size().x / 2;
  // The video caption leads with its own small video icon and keeps to one line.
  for (const char* text : {"Collect", "Not yet", "<sprite=4> <color=white>Collect</color>"}) {
    SCOPED_TRACE(text);
    caption.SetText(text);
    const float x = caption.transform().localPosition().x, half = caption.preferredWidth() / 2;
    EXPECT_GT(x - half, iconRight);
    EXPECT_LE(x + half, buttonRight);
    EXPECT_LE(caption.preferredWidth(), caption.rectSize().x);
  }
}

// Every day's title and day count read whole inside the day's cell, at the cell's text size.
TEST_F(LoginCalendar, EveryDaysTitleAndCountFitItsCell) {
  BGL::SetLogInCount(30);
  Board_GiftLoginView& shown = Board();
  for (int day = 0; day < BGL::Days; ++day) {
    const Tab_LogIn& cell = *shown.parentTabLogIn->GetChild(day)->gameObject().GetComponent<Tab_LogIn>();
    const float width = cell.tabBg->size().x;
    for (const engine::TextLabel* text : {cell.textHeader.get(), cell.textCountDays.get()}) {
      SCOPED_TRACE(text->text());
      EXPECT_LE(text->preferredWidth(), width);
    }
  }
}

// A day's rewards lie on the cover in a row centred under its title, however few they are.
TEST_F(LoginCalendar, ADaysRewardsLieCentredOnTheCover) {
  BGL::SetLogInCount(1);
  Tap(0);  // two rewards: gems and coins
  Board_GiftLoginView& shown = Board();
  ASSERT_TRUE(shown.coverRewards->activeSelf());
  const engine::Transform& list = *shown.listRewards;
  ASSERT_TRUE(list.GetChild(1)->gameObject().activeSelf());
  ASSERT_FALSE(list.GetChild(2)->gameObject().activeSelf());
  const engine::Vector3 first = list.GetChild(0)->localPosition(), second = list.GetChild(1)->localPosition();
  EXPECT_NEAR(first.x, -second.x, 0.01f);
  EXPECT_LT(first.x, second.x);
  EXPECT_NEAR(first.y, 0, 0.01f);
  EXPECT_NEAR(second.y, 0, 0.01f);
}

// The back key closes what shows over the calendar first, the shown last first, and leaves the
// board open until nothing shows over it.
TEST_F(LoginCalendar, TheBackKeyClosesThePopupShownOverTheBoardFirst) {
  BGL::SetLogInCount(1);
  Board_GiftLoginView& shown = Board();
  shown.OnTab(1);  // the speed-up popup opens by itself
  ASSERT_TRUE(shown.popupBuySpeed->gameObject().activeSelf());
  shown.OnPressedButtonInfo();
  shown.Escape();
  EXPECT_FALSE(shown.popupInfo->activeSelf());
  EXPECT_TRUE(shown.popupBuySpeed->gameObject().activeSelf());
  shown.Escape();
  EXPECT_FALSE(shown.popupBuySpeed->gameObject().activeSelf());
  shown.OnTab(0);
  Tap(0);
  ASSERT_TRUE(shown.coverRewards->activeSelf());
  shown.Escape();
  EXPECT_FALSE(shown.coverRewards->activeSelf());
  EXPECT_TRUE(shown.gameObject().activeSelf());
  EXPECT_EQ(Popup::ShownUnder(shown.transform()), nullptr);
}

}  // namespace
