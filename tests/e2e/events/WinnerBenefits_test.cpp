// The winner-benefits event, headless, from an input script on a fresh data folder whose store
// opens the timed events' gate and holds a past opening time: the home board's map button, the
// map's benefits button, the choice of the coin benefit, the gem offer, and Back to the map.
// Screenshots go into screenshots/.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/DateText.h"
#include "game/records/timed_events/Board_WinnerBenefits.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/events/EventsRun_test.h"

namespace {

using e2e::At;
using e2e::Tap;
using W = Board_WinnerBenefits;

// The home board's map button; the map's benefits button (the eighth mode button down the
// right edge); on the board: the choice button, the popup's first slot and OK, the gem offer
// and the footer's Back.
constexpr At kHomeMap{0, 3}, kMapBenefits{4.1f, -1.05f}, kChoose{0, 0.6f}, kCoinSlot{-3.4f, 1.4f},
    kConfirm{-1.9f, -3.6f}, kGemOffer{0, -2.4f}, kBack{-2.6f, -7.8f};
constexpr int kMapTap = 320, kBenefitsTap = 420, kChooseTap = 520, kSlotTap = 570, kConfirmTap = 620, kGemTap = 700,
              kBackTap = 780, kEnd = 840;

class WinnerBenefits : public e2e::EventsRun {};

TEST_F(WinnerBenefits, TheMapsBenefitsButtonOpensTheBoardWhereABenefitIsChosenAndTheClockBoughtForGems) {
  Start({{kMapTap, kHomeMap},
         {kBenefitsTap, kMapBenefits},
         {kChooseTap, kChoose},
         {kSlotTap, kCoinSlot},
         {kConfirmTap, kConfirm},
         {kGemTap, kGemOffer},
         {kBackTap, kBack}});
  PlayerPreferences::SetInt("StageTarget", 20);
  PlayerPreferences::SetInt("Unlock_BattlePass", 1);
  PlayerPreferences::SetInt("RESET_DATA_070220", 1);
  PlayerPreferences::SetInt("IS_FIRST_TIME_EVENT", 1);  // the timed events' gate, which no flow opens
  PlayerPreferences::SetString(W::KeyOpen, ToDateText(DateTime::Now().AddSeconds(-3600)));
  engine->world().scenes().LoadScene(0);
  RunTo(kBenefitsTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);
  EXPECT_TRUE(W::IsEventStarted()) << "the map's routine opened the event";

  RunTo(kChooseTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardWinnerBenefits) << "the map's benefits button opens the board";
  Screenshot("winner");
  const int gems = GameDatas::Gems();

  RunTo(kConfirmTap - 10);
  Screenshot("winner_choice");
  RunTo(kGemTap - 10);
  EXPECT_EQ(W::IndexBenefit(), 0);
  EXPECT_TRUE(W::IsAvailableWinCoinBonus()) << "the first choice starts the clock";
  RunTo(kBackTap - 10);
  EXPECT_EQ(GameDatas::Gems(), gems - W::priceOfCoins);
  EXPECT_EQ(W::GetBenefitsStock(W::Gems), 1);
  Screenshot("winner_clock");

  RunTo(kEnd);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps) << "Back returns to the map";
}

}  // namespace
