// The daily boards, headless from input scripts on fresh data folders with the device clock set
// by hand: a new day opens the login calendar and day 1 is collected; the quest board pays the
// day's log-in quest and a key box opens for 30 keys and reveals its rewards in real time; a day
// inside a holiday period offers the holiday gift, whose box writes the day's claim; the quest
// rows scroll under a drag; the campaign map's time-rewards button opens the time tab with the
// menu bar hidden, and back home it shows again. Screenshots of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "app/GameScenes.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "game/daily/holiday/Popup_HolidayGift.h"
#include "game/daily/quest_board/Board_QuestView.h"
#include "game/daily/quests/Board_Quest.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/login/Board_GiftLogin.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace {

using e2e::At;

// A tap at `at`, or with `to` a drag from `at` to `to` over a few frames.
struct Tap {
  int frame;
  At at;
  std::optional<At> to = {};
};

constexpr int kHome = 300;
constexpr int kDragSteps = 12;

class Daily : public ::testing::Test {
 protected:
  // Taps from a script, the game's scenes, and the device clock at the local date given.
  void Start(const std::vector<Tap>& taps, int year, unsigned month, unsigned day) {
    const std::filesystem::path script = data.path() / "daily.input";
    {
      std::ofstream out(script);
      for (const Tap& tap : taps) {
        const At end = tap.to.value_or(tap.at);
        out << e2e::Line(tap.frame, "Began", tap.at);
        for (int step = 1; tap.to && step <= kDragSteps; ++step) {
          const float t = static_cast<float>(step) / kDragSteps;
          out << e2e::Line(tap.frame + step, "Moved",
                           {tap.at.x + (end.x - tap.at.x) * t, tap.at.y + (end.y - tap.at.y) * t});
        }
        out << e2e::Line(tap.frame + (tap.to ? kDragSteps + 1 : 2), "Ended", end);
      }
    }
    engine.emplace(e2e::ScriptedOptions(data.path(), script, 26));
    auto manual = std::make_unique<engine::ManualDeviceClock>();
    clock = manual.get();
    engine->world().SetDeviceClock(std::move(manual));
    using namespace std::chrono;
    clock->Set(engine::WallTime(sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)) +
                                hours(10)));
    app::DefineGameScenes();
    PlayerPreferences::SetInt("TUTORIAL", 6);
  }
  void Launch() { engine->world().scenes().LoadScene(0); }
  void RunTo(int last) {
    while (engine->framesRun() < last) engine->Frame();
  }
  static void Open(BoardID id) {
    Observer::EventDispatcher::Instance().PostEvent(EventID::OpenBoard, BoardEvent(id, LoadBoardMode::Single));
  }
  void Screenshot(const std::string& name) { e2e::Screenshot(*engine, "daily_" + name); }

  engine::TempDirectory data{"e2e-daily"};
  std::optional<engine::Engine> engine;
  engine::ManualDeviceClock* clock = nullptr;
};

TEST_F(Daily, ANewDayOpensTheCalendarAndDayOneIsCollected) {
  constexpr At kDayOneCollect{-3.6f, 2.49f};
  constexpr int kTap = 420;
  Start({{kTap, kDayOneCollect}}, 2026, 3, 2);
  Launch();
  RunTo(kTap - 10);
  EXPECT_EQ(Board_GiftLogin::LogInCount(), 1) << "the start-up scene's daily reset counts the day";
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardLogIn) << "the home chain opens the calendar after a new day";
  EXPECT_TRUE(Board_GiftLogin::IsCanCollectLogin());
  Screenshot("calendar");
  const int coins = GameDatas::Coins();
  RunTo(kTap + 30);
  EXPECT_TRUE(Board_GiftLogin::IsCollectGift(0));
  EXPECT_FALSE(Board_GiftLogin::IsCanCollectLogin());
  EXPECT_GE(GameDatas::Coins(), coins);
  Screenshot("calendar_day1");
}

TEST_F(Daily, TheLogInQuestPaysKeysAndAKeyBoxRevealsItsRewards) {
  constexpr At kQuestZeroCollect{2.9f, 2.1f}, kBoxZero{-3, 4.5f}, kOpenNow{-2.2f, -2.2f};
  constexpr int kCollect = 420, kBox = 480, kOpen = 540, kRevealed = 700;
  Start({{kCollect, kQuestZeroCollect}, {kBox, kBoxZero}, {kOpen, kOpenNow}}, 2026, 3, 2);
  MyLibrary::SetTimeNowLocalTime("LogInDays");  // today counted already: no calendar on top
  Board_Quest::ResetDailyQuest(true);
  Launch();
  RunTo(kHome);
  Open(BoardID::BoardQuest);
  RunTo(kCollect - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardQuest);
  EXPECT_EQ(Board_Quest::GetQuestValue(0), 1);
  const auto* quests = engine->world().FindObjectOfType<Board_QuestView>();
  ASSERT_NE(quests, nullptr);
  // Each box's two figures say what they are: its keys against its price, and when it next opens for free.
  EXPECT_EQ(e2e::ReadsWithLabel(*quests->textCountKeys[0]), "Keys 0/30");
  EXPECT_EQ(quests->textTimeOpenFree[1]->text(), "Free in 3d 00h 00m");
  Screenshot("quests");
  RunTo(kBox - 10);
  EXPECT_EQ(GameDatas::KeyCount0(), 5) << "quest 0 pays 5 keys of kind 0 and 1 of kind 1";
  EXPECT_EQ(GameDatas::KeyCount1(), 1);
  EXPECT_EQ(Board_Quest::GetQuestCollectIndex(0), 1);
  GameDatas::SetKeyCount0(30);
  RunTo(kOpen - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardQuestRewards);
  Screenshot("keybox");
  RunTo(kRevealed);
  EXPECT_EQ(GameDatas::KeyCount0(), 0) << "the opening takes the 30 keys";
  Screenshot("keybox_revealed");
}

TEST_F(Daily, MissingKeysArePricedOnTheirNotice) {
  constexpr At kBoxOne{0, 4.5f}, kOpenNow{-2.2f, -2.2f};
  constexpr int kBox = 420, kOpen = 480;
  Start({{kBox, kBoxOne}, {kOpen, kOpenNow}}, 2026, 3, 2);
  MyLibrary::SetTimeNowLocalTime("LogInDays");
  e2e::KeepVideoOfferShut();
  Launch();
  RunTo(kHome);
  GameDatas::SetKeyCount1(12);
  Open(BoardID::BoardQuest);
  RunTo(kOpen + 30);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardQuestRewards);
  ASSERT_NE(Popup_Notices::Shared(), nullptr);
  EXPECT_TRUE(Popup_Notices::Shared()->gameObject().activeSelf()) << "18 keys for 360 gems";
  EXPECT_EQ(GameDatas::KeyCount1(), 12) << "nothing bought yet";
  Screenshot("keybox_buykeys");
}

TEST_F(Daily, AHolidayBoxWritesTheDaysClaim) {
  constexpr At kLeftBox{-3.2f, 0.6f};
  constexpr int kTap = 420, kOpened = 560;
  Start({{kTap, kLeftBox}}, 2026, 2, 10);
  MyLibrary::SetTimeNowLocalTime("LogInDays");
  PlayerPreferences::SetInt("FIRST_OPEN_GAME", 7);
  PlayerPreferences::SetInt("StageTarget", 30);
  Launch();
  RunTo(kTap - 10);
  EXPECT_EQ(PlayerPreferences::GetInt("CLAIM_GIFT_10_02_2026", 0), 0);
  Screenshot("holiday");
  RunTo(kOpened);
  EXPECT_EQ(PlayerPreferences::GetInt("CLAIM_GIFT_10_02_2026", 0), 1) << "the opened box records today's claim";
  Screenshot("holiday_opened");
}

TEST_F(Daily, TheQuestRowsScrollUnderADrag) {
  constexpr At kRows{0, -3.5f}, kRowsUp{0, 1.5f};
  constexpr int kDrag = 420, kDragged = 480;
  Start({{kDrag, kRows, kRowsUp}}, 2026, 3, 2);
  MyLibrary::SetTimeNowLocalTime("LogInDays");
  e2e::KeepVideoOfferShut();
  Launch();
  RunTo(kHome);
  Open(BoardID::BoardQuest);
  RunTo(kDrag - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardQuest);
  engine::Transform* rows = engine::World::Current().Find("ParentQuests")->transform().parent();
  const float before = rows->localPosition().y;
  RunTo(kDragged);
  EXPECT_GT(rows->localPosition().y, before + 0.5f) << "the later rows came up";
  Screenshot("quests_scrolled");
}

TEST_F(Daily, TheMapsTimeRewardsButtonOpensTheTimeTabWithoutTheMenuBar) {
  // The speed-up popup the tab opens by itself dims the board: its close comes before Back.
  constexpr At kHomeMap{0, 3}, kTimeRewards{-4.1f, 3.7f}, kCloseSpeedUp{0, -3.2f}, kBack{2.8f, -6.1f};
  constexpr int kMapTap = 320, kTimeTap = 420, kCloseTap = 470, kBackTap = 520;
  Start({{kMapTap, kHomeMap}, {kTimeTap, kTimeRewards}, {kCloseTap, kCloseSpeedUp}, {kBackTap, kBack}}, 2026, 3, 2);
  MyLibrary::SetTimeNowLocalTime("LogInDays");
  e2e::KeepVideoOfferShut();
  PlayerPreferences::SetInt("StageTarget", 10);  // the map's time-rewards button shows from stage 10
  Launch();
  RunTo(kTimeTap - 10);
  e2e::CloseSharedNotice(*engine);  // the pass unlocked on this arrival at the map
  RunTo(kTimeTap + 40);
  engine::GameObject* bar = &engine::World::Current().Find("Menu")->transform().Find("Bar")->gameObject();
  ASSERT_EQ(Board_GiftLogin::defaultTab(), 1);
  ASSERT_TRUE(BoardManager::IsOpenBoard(BoardID::BoardLogIn));
  EXPECT_FALSE(bar->activeSelf()) << "no menu bar over the time rewards";
  Screenshot("time_rewards");
  RunTo(kBackTap + 40);
  EXPECT_FALSE(BoardManager::IsOpenBoard(BoardID::BoardLogIn));
  EXPECT_TRUE(bar->activeSelf()) << "back on the map";
}

}  // namespace
