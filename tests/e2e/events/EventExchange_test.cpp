// The event-coin exchange, headless, from an input script on a fresh data folder whose store
// says the timed events' gate is open and an event runs: the home board's map button, the
// map's event button, the first row's exchange with the popup's plus twice, the exchange, and
// Back to the map; and, a week into the event, the buy-more popup that opens by itself and a
// pack bought from it. Screenshots go into screenshots/.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/DateText.h"
#include "game/records/timed_events/Board_EventSeasonPass.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/events/EventsRun_test.h"

namespace {

using e2e::At;
using e2e::Tap;
using E = Board_EventSeasonPass;

// The home board's map button; the map's event button (the seventh mode button down the right
// edge); on the board: the first row's exchange button, the popup's plus and exchange buttons,
// the reward cover's OK and the footer's Back.
constexpr At kHomeMap{0, 3}, kMapEvent{4.1f, -0.1f}, kFirstRow{3.4f, 5.1f}, kPlus{2.9f, -1}, kExchange{-1.9f, -2.4f},
    kRewardsOk{0, -5}, kBack{-2.6f, -7.8f};
constexpr int kMapTap = 320, kEventTap = 420, kRowTap = 520, kPlusTaps = 580, kExchangeTap = 680, kOkTap = 760,
              kBackTap = 820, kEnd = 880;

class EventExchange : public e2e::EventsRun {
 protected:
  // A running event behind the open gate, with 100 event coins.
  void SeedRunningEvent() {
    PlayerPreferences::SetInt("Unlock_BattlePass", 1);
    PlayerPreferences::SetInt("RESET_DATA_070220", 1);
    PlayerPreferences::SetInt("IS_FIRST_TIME_EVENT", 1);  // the timed events' gate, which no flow opens
    PlayerPreferences::SetInt("IsEventStarted", 1);
    GameDatas::SetCoinEvent1(100);
  }
};

TEST_F(EventExchange, TheMapsEventButtonOpensTheExchangeAndThreeCoinExchangesAreMadeAtOnce) {
  Start({{kMapTap, kHomeMap},
         {kEventTap, kMapEvent},
         {kRowTap, kFirstRow},
         {kPlusTaps, kPlus},
         {kPlusTaps + 40, kPlus},
         {kExchangeTap, kExchange},
         {kOkTap, kRewardsOk},
         {kBackTap, kBack}});
  SeedRunningEvent();
  engine->world().scenes().LoadScene(0);
  RunTo(kEventTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);
  EXPECT_GT(TotalSeconds(E::GetTimeRemain()), 13 * 86400.0) << "the running event got its 14 days";

  RunTo(kRowTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardEvent1) << "the map's event button opens the exchange";
  Screenshot("exchange");
  const int coins = GameDatas::Coins();

  RunTo(kExchangeTap - 10);
  Screenshot("exchange_popup");
  RunTo(kOkTap - 10);
  EXPECT_EQ(GameDatas::CoinEvent1(), 100 - 30);
  EXPECT_EQ(GameDatas::Coins(), coins + 3000);
  EXPECT_EQ(PlayerPreferences::GetInt("STOCK_EXCHANGE_EVENT1_0", 0), 3);
  Screenshot("exchange_rewards");

  RunTo(kEnd);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps) << "Back returns to the map";
}

TEST_F(EventExchange, AWeekIntoTheEventTheBoardOffersMoreCoinsByItselfOnce) {
  // The buy-more popup's first pack; nothing lies there on the board itself.
  constexpr At kFirstPack{-2.6f, -0.6f};
  constexpr int kPackTap = 520, kBackAgain = 700, kReopenTap = 760, kPackAgain = 820, kLast = 900;
  Start({{kMapTap, kHomeMap},
         {kEventTap, kMapEvent},
         {kPackTap, kFirstPack},
         {kBackAgain, kBack},
         {kReopenTap, kMapEvent},
         {kPackAgain, kFirstPack}});
  SeedRunningEvent();
  const DateTime start = DateTime::Now().Date().AddSeconds(-8 * 86400.0);
  PlayerPreferences::SetString(E::KeyStart, ToDateText(start));
  PlayerPreferences::SetString(E::KeyEnd, ToDateText(start.AddSeconds(14 * 86400.0)));
  engine->world().scenes().LoadScene(0);

  RunTo(kPackTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardEvent1);
  Screenshot("exchange_buymore");
  RunTo(kPackTap + 4);
  RunUntilBefore(kBackAgain - 10, [] { return GameDatas::CoinEvent1() != 100; });
  EXPECT_EQ(GameDatas::CoinEvent1(), 100 + 900) << "the first pack's coins";
  RunTo(kBackAgain - 10);
  Screenshot("exchange_pack_bought");

  // Frames a little apart, so a purchase a second popup started would have been answered.
  while (engine->framesRun() < kLast) {
    engine->Frame();
    if (engine->framesRun() > kPackAgain) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardEvent1) << "the exchange opened again";
  EXPECT_EQ(GameDatas::CoinEvent1(), 100 + 900) << "the popup opens by itself once per board";
}

}  // namespace
