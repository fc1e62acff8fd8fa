// The special interest's end as a board watches it: still running at its 900th second, reset
// (and the board told once) after it, and the kinds' texts.
#include "game/campaign/interest/InterestBuffWatch.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "game/campaign/interest/Popup_VideoCards.h"
#include "game/campaign/stage_entry/ClockedRun_test.h"
#include "game/records/maps/Board_Maps.h"

namespace {

class InterestWatchTest : public ::testing::Test {
 protected:
  InterestWatchTest() {
    watch = &engine::GameObject::Create("Board").AddComponent<InterestBuffWatch>();
    watch->onReset = [this] { ++resets; };
  }
  campaign::testing::ClockedRun run;
  engine::ManualDeviceClock* clock = run.clock;
  InterestBuffWatch* watch = nullptr;
  int resets = 0;
};

TEST_F(InterestWatchTest, TheBuffRunsItsNineHundredSecondsThenTheWatchingBoardEndsItOnce) {
  Board_Maps::SetIndexSpecInrerest(1);
  Board_Maps::ActiveSpecInrerest();
  watch->StartWatching(true);
  clock->Advance(std::chrono::seconds(900));
  run.Frames(70);
  EXPECT_TRUE(Board_Maps::IsActived(1));
  EXPECT_EQ(resets, 0);
  clock->Advance(std::chrono::seconds(2));
  run.Frames(70);
  EXPECT_FALSE(Board_Maps::IsActived(1));
  EXPECT_EQ(Board_Maps::IndexSpecInrerest(), 0);
  run.Frames(130);
  EXPECT_EQ(resets, 1);
}

TEST_F(InterestWatchTest, AFreshStoreHasNoActiveKind) {
  Board_Maps::SetActivedSpecInrerest(1);
  for (int kind = 1; kind <= 8; ++kind) EXPECT_FALSE(Board_Maps::IsActived(kind)) << kind;
}

TEST_F(InterestWatchTest, KindsSixToEightUseKindFivesTextWithTheirAmountAndIcon) {
  Board_Maps::SetIndexSpecInrerest(6);
  EXPECT_NE(Popup_VideoCards::GetNameSpecInrerest(6).find("3000<sprite=10>"), std::string::npos)
      << Popup_VideoCards::GetNameSpecInrerest(6);
  Board_Maps::SetIndexSpecInrerest(3);
  EXPECT_NE(Popup_VideoCards::GetNameSpecInrerest(3).find("<color=#FFCC4E>1000</color><sprite=0>"), std::string::npos);
}

// Each kind's offer: its key (kinds 6 to 8 borrow kind 5's), amount, colour and icon; a kind
// with no amount is its bare text.
TEST_F(InterestWatchTest, EveryKindsOfferNamesItsAmountAndIcon) {
  struct Case {
    int kind;
    const char* part;
  };
  const Case cases[] = {
      {3, "<color=#FFCC4E>1000</color><sprite=0>"},
      {4, "<color=#7893E5>6</color><sprite=8>"},
      {5, "10<sprite=1>"},
      {6, "3000<sprite=10>"},
      {7, "5<sprite=11>"},
      {8, "5<sprite=12>"},
  };
  for (const Case& c : cases) {
    Board_Maps::SetIndexSpecInrerest(c.kind);
    const std::string text = Popup_VideoCards::GetNameSpecInrerest(c.kind);
    EXPECT_NE(text.find(c.part), std::string::npos) << c.kind << ": " << text;
  }
  Board_Maps::SetIndexSpecInrerest(2);
  EXPECT_EQ(Popup_VideoCards::GetNameSpecInrerest(2).find("<sprite="), std::string::npos);
}

}  // namespace
