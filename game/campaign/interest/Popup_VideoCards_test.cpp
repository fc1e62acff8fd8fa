// The special-interest offer: the kind drawn for an offer (kind 5 three times, then 2 to 8, or
// 3 to 8 for a premium member), the time line that ends in 15:00 before the buff is taken,
// the take buttons by the free take and premium, and a free take that spends today's.
#include "game/campaign/interest/Popup_VideoCards.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/ads_analytics/ads/AdsTesting_test.h"
#include "game/campaign/stage_entry/ClockedRun_test.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/maps/Board_Maps.h"

namespace {

using engine::GameObject;

// The popup is built by hand on an object that stays off until a test shows it, so its button and
// label fields are filled in before the first showing. The fixed seed makes the draws the same in
// each run.
class VideoCardsTest : public ::testing::Test {
 protected:
  VideoCardsTest() {
    random.Seed(3);
    Board_Maps::drawSource() = &random;
    root = &GameObject::Create("Popup_Inrerest");
    root->SetActive(false);
    popup = &root->AddComponent<Popup_VideoCards>();
    for (auto* field : {&popup->btnWatch, &popup->btnPremium, &popup->btnFree, &popup->btnOkExit})
      *field = GameObject::Create("Button", &root->transform());
    popup->textTime = GameObject::Create("Time", &root->transform()).AddComponent<engine::TextLabel>();
  }
  // The draw source is a static pointer to this fixture's own `random`, so it must be cleared
  // before that member is gone.
  ~VideoCardsTest() override { Board_Maps::drawSource() = nullptr; }
  bool Shown(const engine::Ref<GameObject>& button) const { return button->activeSelf(); }

  campaign::testing::ClockedRun run;
  engine::Random random;
  GameObject* root = nullptr;
  Popup_VideoCards* popup = nullptr;
};

TEST_F(VideoCardsTest, TheFirstThreeDrawsGiveGemsThenAnyKindButTheFreeEnergy) {
  for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(Board_Maps::GetSpecIndexRandom(), 5) << draw;
  // The counter records just the three fixed draws: it reads 3 here and still 3 after 200 more.
  EXPECT_EQ(PlayerPreferences::GetInt("CountGetSpecIndexRandom", 0), 3);
  std::set<int> kinds;
  for (int draw = 0; draw < 200; ++draw) kinds.insert(Board_Maps::GetSpecIndexRandom());
  EXPECT_EQ(kinds, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(PlayerPreferences::GetInt("CountGetSpecIndexRandom", 0), 3);
  GameDatas::SetProExpiryDateTime(0);  // an endless membership
  // Without this the kind 2 drawn before the membership would still be in the set.
  kinds.clear();
  for (int draw = 0; draw < 200; ++draw) kinds.insert(Board_Maps::GetSpecIndexRandom());
  EXPECT_EQ(kinds, (std::set<int>{3, 4, 5, 6, 7, 8})) << "no free revive for a premium member";
}

TEST_F(VideoCardsTest, TheTimeLineShowsTheFullLengthUntilTakenThenTheTimeLeft) {
  using language::LanguageManager;
  EXPECT_EQ(Popup_VideoCards::TimeLine(), LanguageManager::GetText("txt_effective_time") + " : 15:00");
  Board_Maps::ActiveSpecInrerest();
  // 15:00 is 900 seconds, and 900 - 65 leaves 835, shown as 13:55. The next step makes 1065
  // seconds in all, past the end, where the line stays at 00:00 instead of going negative.
  run.clock->Advance(std::chrono::seconds(65));
  EXPECT_EQ(Popup_VideoCards::TimeLine(), LanguageManager::GetText("txt_timeleft") + " : 13:55");
  run.clock->Advance(std::chrono::seconds(1000));
  EXPECT_EQ(Popup_VideoCards::TimeLine(), LanguageManager::GetText("txt_timeleft") + " : 00:00");
}

TEST_F(VideoCardsTest, TheFreeTakeIsOfferedOnceADayOrToAPremiumMemberAndSpendsTodays) {
  struct Case {
    bool freeLeft, premium;
    bool watch, free;
  };
  // The order counts: nothing takes the membership back, so the premium case has to come last. Its
  // free button shows although no free take is left.
  for (const Case c :
       {Case{true, false, false, true}, Case{false, false, true, false}, Case{false, true, false, true}}) {
    Board_Maps::SetFreeDaily(c.freeLeft ? 1 : 0);
    if (c.premium) GameDatas::SetProExpiryDateTime(0);
    // The object is still on after the first case, so it is switched off to make each case a new
    // showing.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Shown(popup->btnWatch), c.watch);
    EXPECT_EQ(Shown(popup->btnPremium), c.watch);
    EXPECT_EQ(Shown(popup->btnFree), c.free);
    EXPECT_FALSE(Shown(popup->btnOkExit));
  }
  // The last case left a member with no free take, so the count must stay at 0 and not fall below
  // it.
  popup->OnPressedButtonFree();
  EXPECT_TRUE(Board_Maps::ActivedSpecInrerest());
  EXPECT_EQ(Board_Maps::FreeDaily(), 0);
  EXPECT_TRUE(Shown(popup->btnOkExit));
  EXPECT_FALSE(Shown(popup->btnFree));
}

TEST_F(VideoCardsTest, WithoutAVideoReadyWatchingTakesNothing) {
  root->SetActive(true);
  popup->OnPressedButtonWatch();
  EXPECT_FALSE(Board_Maps::ActivedSpecInrerest());
}

// The watch button over the ad caller, with the primary network's videos.
TEST(VideoCardsVideo, AWatchedVideoTakesTheBuffAndAClosedOneNothing) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    ads_testing::AdsRun run("", R"("fillRate": 0)");
    // With a free take left the popup would offer the free button instead of the watch button.
    Board_Maps::SetFreeDaily(0);
    GameObject& root = GameObject::Create("Popup_Inrerest");
    root.SetActive(false);
    auto& popup = root.AddComponent<Popup_VideoCards>();
    for (auto* field : {&popup.btnWatch, &popup.btnPremium, &popup.btnFree, &popup.btnOkExit})
      *field = GameObject::Create("Button", &root.transform());
    root.SetActive(true);
    ASSERT_TRUE(run.Pump(AdsCaller::IsRewardedVideoReady));
    ASSERT_TRUE(popup.btnWatch->activeSelf());

    popup.OnPressedButtonWatch();
    ASSERT_TRUE(run.Pump([&] { return run.screen().IsPlaying(); }));
    if (!watched) run.screen().CloseEarly();
    ASSERT_TRUE(run.Pump([&] { return !run.screen().IsPlaying(); }));
    // Leaves time for an answer that comes after the screen has closed; without it the closed case
    // could pass before a buff wrongly given showed up.
    run.PumpAWhile();
    EXPECT_EQ(Board_Maps::ActivedSpecInrerest(), watched);
    EXPECT_EQ(popup.btnOkExit->activeSelf(), watched);
  }
}

TEST(VideoCardsVideo, AnOfferCanBeTakenByVideoOnlyWhenReadyAndAVideoIsReady) {
  const struct {
    bool offerReady, videoReady, expected;
  } cases[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
  for (const auto& c : cases) {
    ads_testing::AdsRun run(c.videoReady ? "" : R"("fillRate": 0)", c.videoReady ? "" : R"("fillRate": 0)");
    if (c.videoReady) {
      ASSERT_TRUE(run.Pump(AdsCaller::IsRewardedVideoReady));
    } else {
      // With a fill rate of 0 in both settings there is no ready video to wait for, so time simply
      // passes before the check.
      run.PumpAWhile();
    }
    Board_Maps::SetReadySpecInrerest(c.offerReady ? 1 : 0);
    EXPECT_EQ(Popup_VideoCards::IsCanActiveSpecInrerest(), c.expected) << c.offerReady << c.videoReady;
  }
}

}  // namespace
