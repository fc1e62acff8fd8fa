// The ads in the game's own scenes, headless: a stage ending more than three minutes into the
// run at stage target 5 shows the cross-promotion panel before the results, and its close
// button opens the results board; rewarded videos on the primary network's placeholder ad,
// watched, closed early and failing to show, each with what reached the caller and the
// analytics log; the supply-gift spinner over the home board spinning for a watched video; the
// home board's older supply-gift popup paying its first pack for a watched video.
// Screenshots named "ads_" + name.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempDirectory.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/analytics/AnalyticsLog.h"
#include "engine/services/platform/PlatformServices.h"
#include "engine/services/standins/JsonLinesLog.h"
#include "engine/services/standins/StandInSettings.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/ads_analytics/panel/UIManager.h"
#include "game/ads_analytics/spinner/Popup_WatchVideosView.h"
#include "game/ads_analytics/video_popup/Popup_WatchVideosOldView.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/shop/cells/Pack_Button.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace {

using e2e::At;

constexpr int kHomeFrame = 310;
constexpr At kPanelClose{2.3f, -5.2f};

class AdsRun : public ::testing::Test {
 protected:
  // primary: more settings of the primary network; taps: frames of a tap on the panel's close;
  // videoOffer: the home board offers the gift shop's video pack.
  void Start(const std::string& primary, const std::vector<int>& closeTaps = {}, bool videoOffer = false) {
    engine.reset();
    data.emplace("e2e-ads");  // a fresh device store and analytics log
    const std::filesystem::path script = data->path() / "ads.input";
    {
      std::ofstream out(script);
      for (int frame : closeTaps)
        out << e2e::Line(frame, "Began", kPanelClose) << e2e::Line(frame + 2, "Ended", kPanelClose);
    }
    std::ofstream(data->path() / engine::StandInSettings::kFileName)
        << R"({"ads.primary": {"loadSeconds": 0, "rewardedSeconds": 0.5, "interstitialSeconds": 0.5)"
        << (primary.empty() ? "" : ", " + primary)
        << R"(}, "ads.fallback": {"fillRate": 0}, "analytics": {"latencySeconds": 0}})";  // the primary's videos only
    engine.emplace(e2e::ScriptedOptions(data->path(), script, 31));
    app::DefineGameScenes();
    e2e::KeepCalendarShut();  // the new day's calendar would cover the home board
    if (!videoOffer) e2e::KeepVideoOfferShut();
    PlayerPreferences::SetInt("TUTORIAL", 6);
    engine->world().scenes().LoadScene(0);
    RunTo(kHomeFrame);
    ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  }
  void RunTo(int last) {
    while (engine->framesRun() < last) engine->Frame();
  }
  // Frames with time for the ad network's thread, until done().
  bool Pump(const std::function<bool()>& done) { return engine::testing::FramesUntil(*engine, done); }
  std::vector<std::string> Names(const std::string& channel) {
    engine->Frame();
    std::vector<std::string> names;
    for (const engine::JsonValue& line : engine::JsonLinesLog(data->path() / engine::AnalyticsLog::kFileName).ReadAll())
      if (line["channel"] == channel) names.push_back(line["name"].get<std::string>());
    return names;
  }
  static bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  static const UIManager* ActivePanel() {
    for (const UIManager* panel : engine::World::Current().FindObjectsOfType<UIManager>())
      if (panel->gameObject().activeInHierarchy()) return panel;
    return nullptr;
  }
  engine::TimedAdScreen& screen() {
    return dynamic_cast<engine::TimedAdScreen&>(
        engine->world().services().Find<engine::PlatformServices>()->adScreen());
  }
  void Screenshot(const std::string& name) { e2e::Screenshot(*engine, "ads_" + name); }

  std::optional<engine::TempDirectory> data;
  std::optional<engine::Engine> engine;
};

TEST_F(AdsRun, AStageEndAfterThreeMinutesShowsTheCrossPanelAndItsCloseOpensTheResults) {
  constexpr int kResultsFrame = 10900;  // a little past 180 s of the run
  constexpr int kTap = kResultsFrame + 90;
  Start("", {kTap});
  Stage_Datas::SetStageTarget(5);
  RunTo(kResultsFrame);
  engine->world().scenes().LoadScene(static_cast<int>(ScenesManager::Scene::Endgame));
  RunTo(kTap - 10);
  ASSERT_NE(ActivePanel(), nullptr) << "the one-time panel of stage target 5";
  EXPECT_NE(BoardManager::currentBoard(), BoardID::BoardEndgame) << "the results wait for the panel";
  EXPECT_EQ(PlayerPreferences::GetInt("CROSS_AD5", 0), 1);
  Screenshot("cross_panel");

  RunTo(kTap + 30);
  EXPECT_EQ(ActivePanel(), nullptr) << "closed and back in the pool";
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardEndgame);
  Screenshot("results_after_panel");
  EXPECT_TRUE(Has(Names("appEvents"), "AdsCrossShow"));
  EXPECT_TRUE(Has(Names("analytics"), "show_cross_ads"));
}

TEST_F(AdsRun, RewardedVideosOnThePlaceholderAdReportOneResultEach) {
  const struct {
    const char* name;
    const char* primary;
    bool closeEarly;
    bool watched;
  } cases[] = {
      {"watched", "", false, true},
      {"closed_early", "", true, false},
      {"failed", R"("failShow": true)", false, false},
  };
  for (const auto& test : cases) {
    Start(test.primary);
    ASSERT_TRUE(Pump(AdsCaller::IsGoogleRewardedVideoReady)) << test.name;
    std::vector<bool> results;
    AdsCaller::ShowRewardedVideo(AdPos::SupplyGift, nullptr, [&results](bool watched) { results.push_back(watched); });
    if (test.closeEarly) {
      ASSERT_TRUE(Pump([this] { return screen().IsPlaying(); })) << test.name;
      screen().CloseEarly();
    }
    ASSERT_TRUE(Pump([&results] { return !results.empty(); })) << test.name;
    RunTo(engine->framesRun() + 60);
    EXPECT_EQ(results, std::vector<bool>{test.watched}) << test.name;
    EXPECT_EQ(Has(Names("appEvents"), "RewardedVideo"), test.watched) << test.name;
    EXPECT_EQ(Has(Names("analytics"), "rewarded_video_type"), test.watched) << test.name;
    Screenshot(std::string("video_") + test.name);
  }
}

TEST_F(AdsRun, TheSupplyGiftSpinnerOverTheHomeBoardSpinsForAWatchedVideo) {
  Start("");
  Stage_Datas::SetStageTarget(12);
  ASSERT_TRUE(Pump(AdsCaller::IsRewardedVideoReady));
  // No board opens the spinner yet: it is shown over the home board as a scene control would.
  engine::GameObject* spinner = engine::Instantiate(*engine::Resources::Load(Popup_WatchVideosView::kTemplate));
  ASSERT_NE(spinner, nullptr);
  spinner->SetActive(true);
  auto& view = *spinner->GetComponent<Popup_WatchVideosView>();
  RunTo(engine->framesRun() + 10);
  Screenshot("spinner");
  view.OnPressedButtonSpinWithVideo();
  ASSERT_TRUE(Pump([] { return Popup_WatchVideos::IndexCurrent() >= 0; }));
  RunTo(engine->framesRun() + 200);
  EXPECT_FALSE(view.isSpinning);
  EXPECT_TRUE(Popup_WatchVideos::IsIndexActived(Popup_WatchVideos::IndexCurrent()));
  Screenshot("spinner_won");
}

TEST_F(AdsRun, FromHomeTheOlderVideoPopupOpensAndPaysItsFirstPackForAWatchedVideo) {
  Start("", {}, true);
  engine::GameObject* popup = engine::World::Current().Find("Popup_WatchVideos");
  ASSERT_NE(popup, nullptr) << "the home board's chain offers the daily video pack";
  ASSERT_TRUE(popup->activeInHierarchy());
  auto& view = *popup->GetComponent<Popup_WatchVideosOldView>();
  EXPECT_TRUE(view.isAuto);
  EXPECT_TRUE(Popup_WatchVideosOld::isAppear());
  ASSERT_TRUE(Pump(AdsCaller::IsGoogleRewardedVideoReady));
  popup->SetActive(false);  // it reads the loaded video when it becomes active
  popup->SetActive(true);
  RunTo(engine->framesRun() + 10);
  Screenshot("video_popup");
  const int coins = GameDatas::Coins(), gems = GameDatas::Gems();
  view.allPacks[0]->OnPressedButtonBuy();
  ASSERT_TRUE(Pump([] { return Popup_WatchVideosOld::CountVideo() == 1; }));
  RunTo(engine->framesRun() + 30);
  EXPECT_EQ(GameDatas::Coins(), coins + 3000);
  EXPECT_EQ(GameDatas::Gems(), gems + 15);
  EXPECT_TRUE(view.coverRewards->activeSelf());
  Screenshot("video_popup_pack0");
  view.OnPressedButtonExit();
  RunTo(engine->framesRun() + 30);
  EXPECT_FALSE(popup->activeSelf()) << "the home board hides it";
}

TEST_F(AdsRun, TheBackKeyClosesTheOlderVideoPopupOverTheHomeBoardAndLeavesHomeShown) {
  Start("", {}, true);
  engine::GameObject* popup = engine::World::Current().Find("Popup_WatchVideos");
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->activeInHierarchy());
  e2e::PressBackKey(*engine);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  engine::GameObject* home = engine::World::Current().Find("Board_Home");
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->activeInHierarchy());
}

}  // namespace
