// The older supply-gift video popup in a scene of its own: the packs are taken in order, each
// for one watched video, the third closes the gift shop's video pack, and an opening by the home
// board closes through the home board's callback.
#include "game/ads_analytics/video_popup/Popup_WatchVideosOldView.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/ads_analytics/ads/AdsTesting_test.h"
#include "game/ads_analytics/video_popup/VideoPopupTemplate.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/shop/cells/Pack_Button.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/rewards/RewardTemplates.h"

namespace {

using Old = Popup_WatchVideosOld;

// A run with the popup built and shown once the primary network has a video (the fallback
// network never fills).
struct VideoPopupRun : ads_testing::AdsRun {
  explicit VideoPopupRun(const std::string& primary = "") : AdsRun(primary, R"("fillRate": 0)") {
    RegisterRewardTemplates();
    RegisterVideoPopupTemplate();
    view = engine::Instantiate(*engine::Resources::Load(Old::kTemplate))->GetComponent<Popup_WatchVideosOldView>();
  }
  bool Open() {
    if (!Pump(AdsCaller::IsGoogleRewardedVideoReady)) return false;
    view->gameObject().SetActive(true);
    return view->isVideoReady;
  }
  // Presses pack k and waits for its video to end.
  void Take(int k) {
    const int before = Old::CountVideo();
    view->allPacks[static_cast<std::size_t>(k)]->OnPressedButtonBuy();
    Pump([&] { return Old::CountVideo() != before; });
    PumpAWhile();
  }
  Popup_WatchVideosOldView* view = nullptr;
};

TEST(OlderVideoPopup, OnlyTheNextPackStartsAVideo) {
  VideoPopupRun run;
  ASSERT_TRUE(run.Open());
  const std::string& label = run.view->allPacks[0]->textPrice->text();
  EXPECT_EQ(label.rfind("FREE", 0), 0u) << label;
  EXPECT_NE(label.find("<sprite=4>"), std::string::npos) << "the video mark survives the upper case";
  Old::SetCountVideo(1);
  for (const int k : {0, 2}) {
    run.Take(k);
    EXPECT_EQ(Old::CountVideo(), 1) << "pack " << k << " is not the next";
  }
  run.Take(1);
  EXPECT_EQ(Old::CountVideo(), 2);
}

TEST(OlderVideoPopup, TheThirdPackGrantsItsRowGemsFirstAndClosesTheGiftShopsPack) {
  VideoPopupRun run;
  ASSERT_TRUE(run.Open());
  Shop_Gifts::CheckDailyReset();  // the day's redraw offers the gift shop's free pack
  ASSERT_TRUE(Shop_Gifts::IsPackVideoReady());
  Old::SetCountVideo(2);
  const int coins = GameDatas::Coins(), gems = GameDatas::Gems();
  run.Take(2);
  EXPECT_EQ(Old::CountVideo(), 3);
  EXPECT_EQ(GameDatas::Coins(), coins + 10000);
  EXPECT_EQ(GameDatas::Gems(), gems + 25);
  EXPECT_TRUE(run.view->coverRewards->activeSelf());
  EXPECT_EQ(run.view->parentRewards->GetChild(0)->gameObject().GetComponent<Box_Rewards>()->id, Shop_Pack::Gems)
      << "gems before coins";
  EXPECT_FALSE(Shop_Gifts::IsPackVideoReady());
  for (const auto& pack : run.view->allPacks)
    EXPECT_EQ(pack->textPrice->text(), run.view->PackLabel(0)) << "all watched";
}

TEST(OlderVideoPopup, AFailedVideoTakesNoPack) {
  VideoPopupRun run(R"("failShow": true)");
  ASSERT_TRUE(run.Open());
  const int coins = GameDatas::Coins();
  run.view->allPacks[0]->OnPressedButtonBuy();
  run.PumpAWhile();
  run.PumpAWhile();
  EXPECT_EQ(Old::CountVideo(), 0);
  EXPECT_EQ(GameDatas::Coins(), coins);
  EXPECT_FALSE(run.view->coverRewards->activeSelf());
}

TEST(OlderVideoPopup, AnAutomaticOpeningClosesThroughItsOpener) {
  const struct {
    bool isAuto;
    bool calledBack, closed;
  } cases[] = {{true, true, false}, {false, false, true}};
  for (const auto& test : cases) {
    VideoPopupRun run;
    ASSERT_TRUE(run.Open());
    bool calledBack = false;
    run.view->isAuto = test.isAuto;
    if (test.isAuto) run.view->animEventCallback = [&] { calledBack = true; };
    run.view->OnPressedButtonExit();
    run.Frames(30);
    EXPECT_EQ(calledBack, test.calledBack) << test.isAuto;
    EXPECT_EQ(!run.view->gameObject().activeSelf(), test.closed) << test.isAuto;
  }
}

}  // namespace
