// The supply-gift spinner in a scene of its own: spins paid with coins or a video land on a
// free slot and start its run, a failed video frees the buttons again, and the trial slots
// unlock for their gems.
#include "game/ads_analytics/spinner/Popup_WatchVideosView.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/ads_analytics/ads/AdsTesting_test.h"
#include "game/ads_analytics/spinner/SpinnerTemplate.h"
#include "game/foundation/store/GameDatas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using State = Popup_WatchVideos;

// A run with the spinner built and shown, at stage target 12.
struct SpinnerRun : ads_testing::AdsRun {
  // The fallback network never fills: the videos are the primary network's.
  explicit SpinnerRun(const std::string& primary = "") : AdsRun(primary, R"("fillRate": 0)") {
    RegisterSpinnerTemplate();
    Stage_Datas::SetStageTarget(12);
    view = engine::Instantiate(*engine::Resources::Load(Popup_WatchVideosView::kTemplate))
               ->GetComponent<Popup_WatchVideosView>();
    view->gameObject().SetActive(true);
  }
  // Real time for the hops and the landing.
  bool SpinEnds() {
    for (int frame = 0; frame < 400 && view->isSpinning; ++frame) Frames(1);
    return !view->isSpinning;
  }
  Popup_WatchVideosView* view = nullptr;
};

TEST(SupplyGiftSpinner, ACoinSpinLandsOnAFreeSlotAndStartsItsRun) {
  SpinnerRun run;
  GameDatas::SetCoins(5000);
  run.view->OnPressedButtonSpinWithCoins();
  EXPECT_TRUE(run.view->isSpinning);
  EXPECT_EQ(GameDatas::Coins(), 0) << "exactly 5000 coins spin";
  ASSERT_TRUE(run.SpinEnds());
  const int won = State::IndexCurrent();
  ASSERT_GE(won, 0);
  EXPECT_TRUE(State::IsVideoDone(won));
  EXPECT_TRUE(State::IsIndexActived(won));
  GameDatas::SetCoins(5000);
  run.view->OnPressedButtonSpinWithCoins();
  EXPECT_FALSE(run.view->isSpinning) << "no spin while a reward runs";
  EXPECT_EQ(GameDatas::Coins(), 5000);
}

TEST(SupplyGiftSpinner, WithOneFreeSlotTheSpinLandsOnIt) {
  SpinnerRun run;
  for (int slot = 0; slot < State::NumberSlots; ++slot) State::SetVideoDone(slot, slot != 4);
  run.view->Refresh();
  ASSERT_EQ(Popup_WatchVideosView::FreeSlots(), std::vector<int>{4});
  GameDatas::SetCoins(6000);
  run.view->OnPressedButtonSpinWithCoins();
  ASSERT_TRUE(run.SpinEnds());
  EXPECT_EQ(State::IndexCurrent(), 4);
}

TEST(SupplyGiftSpinner, AVideoSpinsOnlyWhenWatched) {
  const struct {
    const char* name;
    const char* primary;
    bool spins;
  } cases[] = {{"watched", "", true}, {"failed", R"("failShow": true)", false}};
  for (const auto& test : cases) {
    SpinnerRun run(test.primary);
    ASSERT_TRUE(run.Pump(AdsCaller::IsGoogleRewardedVideoReady)) << test.name;
    run.view->Refresh();
    ASSERT_TRUE(run.view->isVideoReady) << test.name;
    run.view->OnPressedButtonSpinWithVideo();
    EXPECT_TRUE(run.view->isSpinning) << test.name;
    ASSERT_TRUE(run.Pump([&] { return State::IndexCurrent() >= 0 || !run.view->isSpinning; })) << test.name;
    ASSERT_TRUE(run.SpinEnds()) << test.name;
    EXPECT_EQ(State::IndexCurrent() >= 0, test.spins) << test.name;
    EXPECT_FALSE(run.view->isSpinning) << test.name << ": the buttons are free again";
  }
}

TEST(SupplyGiftSpinner, TheTrialSlotUnlocksForItsGems) {
  const struct {
    int gems;
    bool unlocked;
    int gemsAfter;
  } cases[] = {{100, true, 0}, {99, false, 99}};
  for (const auto& test : cases) {
    SpinnerRun run;
    ASSERT_FALSE(State::IsVideoUnlock(0)) << "a drone trial is offered";
    GameDatas::SetGems(test.gems);
    run.view->OnPressedButtonSlot(0);
    run.view->OnPressedButtonUnlock();
    EXPECT_EQ(State::IsVideoUnlock(0), test.unlocked) << test.gems;
    EXPECT_EQ(GameDatas::Gems(), test.gemsAfter) << test.gems;
  }
}

}  // namespace
