// The start-up scene from the intro to the home scene: the order of its steps, the update
// check with its offline paths (no answer, a failed read, no network), the update notices, and
// the first tutorial stages that go straight to the stage.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/http/NetworkReachability.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/config/GameConfig.h"
#include "game/foundation/config/LoadGameConfig.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/home/scene/HomeScenes.h"
#include "game/home/startup/Menu_Manager.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/ui/boards/BoardManager.h"

namespace {

constexpr int kMenu = static_cast<int>(ScenesManager::Scene::Menu);
constexpr int kHome = static_cast<int>(ScenesManager::Scene::Home);
constexpr int kGame = static_cast<int>(ScenesManager::Scene::Game);

// How the online configuration answers.
enum class Config { NeverAnswers, ReadFails, Offline, NoUpdate, Remind, Force };

// Each test runs its own headless engine. The usual call order is the preferences, then Answer,
// then Start, then Seconds to let the start-up play out.
class StartUp : public ::testing::Test {
 protected:
  // Home and Game are defined with empty builders, so a test sees only that they were loaded,
  // through the build indexes the listener records. Tutorial 6 takes the path through the home
  // scene and lies above the bound of 3 for the one-time data reset. A test that wants another
  // path overwrites it before Start.
  StartUp() {
    DefineMenuScene();
    engine::SceneManager::Define(kHome, "Home", [] {});
    engine::SceneManager::Define(kGame, "Game", [] {});
    world().scenes().AddLoadedListener(
        [this](const engine::SceneManager::SceneInfo& scene) { loads.push_back(scene.buildIndex); });
    PlayerPreferences::SetInt("TUTORIAL", 6);
  }

  engine::World& world() { return run.world; }
  // Runs 60 frames per second of play. The added 0.5 rounds to the nearest frame: 4.5 - 3.9 may
  // come out just under 0.6 as a float, and plain truncation would then run 35 frames instead of
  // 36.
  void Seconds(float s) { run.Frames(static_cast<int>(s * 60 + 0.5f)); }

  // Has to run before the start-up asks for the configuration. A second call replaces both the
  // forced reachability and the reader.
  void Answer(Config config) {
    auto& reachability = world().services().Set(std::make_unique<engine::NetworkReachability>());
    reachability.SetForced(config == Config::Offline ? engine::Reachability::NotReachable
                                                     : engine::Reachability::ViaLocalArea);
    // The reader is called after Answer has returned, so it captures the case by value.
    LoadGameConfig::SetNodeReader([config](std::string_view, LoadGameConfig::NodeAnswer answer) {
      const int build = GameConfig::Current().versionCode;
      switch (config) {
        // Drops the callback uncalled, which leaves the time-out as the only way on.
        case Config::NeverAnswers: return;
        case Config::ReadFails: return answer(std::nullopt);
        case Config::Offline:
        // Offline differs from NoUpdate only in the forced reachability. The list names builds 1
        // and 2, so the running build gets no notice.
        case Config::NoUpdate: return answer(R"({"AllVersionsAreRequiredToUpdate":"1,2"})");
        // -1 stands for every build, whatever its number.
        case Config::Remind: return answer(R"({"AllVersionsAreRemindedToUpdate":"-1"})");
        // The running build comes second in the list, so the check has to read past the entry 7 to
        // find it.
        case Config::Force: return answer(R"({"AllVersionsAreRequiredToUpdate":"7,)" + std::to_string(build) + R"("})");
      }
    });
  }
  void Start() { ScenesManager::LoadScene(ScenesManager::Scene::Menu); }
  // Looks at the whole record, so a scene counts as reached until the test clears the list.
  bool Reached(int scene) const { return std::find(loads.begin(), loads.end(), scene) != loads.end(); }
  // Looks the manager up afresh on each call, because a second Start loads the menu scene again
  // and an older pointer would not follow it. Null when there is no manager or it has no notice.
  Popup_Notices* UpdateNotice() {
    engine::GameObject* manager = world().Find("Menu_Manager");
    return manager ? manager->GetComponent<Menu_Manager>()->popupUpdate.get() : nullptr;
  }

  engine::testing::HeadlessEngine run;
  std::vector<int> loads;
};

struct OfflineCase {
  const char* name;
  Config config;
  float notBefore;  // seconds after the start the home scene is not yet loaded
  float by;         // and is loaded
};

// googletest picks this up and prints the case's name in its messages.
void PrintTo(const OfflineCase& c, std::ostream* out) { *out << c.name; }

class StartUpOffline : public StartUp, public ::testing::WithParamInterface<OfflineCase> {};

// Brackets the moment of the change from both sides: a start-up that goes on too early fails the
// first check, one that hangs fails the second.
TEST_P(StartUpOffline, GoesHomeWithoutTheConfigurationOnceItFailsOrTimesOut) {
  Answer(GetParam().config);
  Start();
  Seconds(GetParam().notBefore);
  EXPECT_FALSE(Reached(kHome));
  // Runs only the remaining time, so the second check falls at `by` seconds after the start.
  Seconds(GetParam().by - GetParam().notBefore);
  EXPECT_TRUE(Reached(kHome));
  EXPECT_NE(BoardManager::boardHome(), nullptr);  // the home templates were preloaded
  EXPECT_NE(BoardManager::menuObject(), nullptr);
}

// The intro lasts 1 s; the preload takes a frame per template.
INSTANTIATE_TEST_SUITE_P(Paths, StartUpOffline,
                         ::testing::Values(OfflineCase{"NeverAnswers", Config::NeverAnswers, 3.9f, 4.5f},
                                           OfflineCase{"ReadFails", Config::ReadFails, 0.9f, 1.5f},
                                           OfflineCase{"Offline", Config::Offline, 0.9f, 1.5f},
                                           OfflineCase{"NoUpdate", Config::NoUpdate, 0.9f, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, RunsItsStepsInOrderOncePerLaunchAndPerDay) {
  // A stored count other than 0 shows that the opening is added to what was saved: 4 becomes 5.
  PlayerPreferences::SetInt("OPEN_GAME", 4);
  Answer(Config::NoUpdate);
  Start();
  Seconds(0.5f);
  EXPECT_EQ(PlayerPreferences::GetInt("OPEN_GAME", 0), 4);  // the intro is still on
  Seconds(1);
  // Reads the count kept for this run; the next check reads the stored one, and both must have
  // moved.
  EXPECT_EQ(Menu_Manager::OpenGameCount(), 5);
  EXPECT_EQ(PlayerPreferences::GetInt("OPEN_GAME", 0), 5);
  EXPECT_EQ(PlayerPreferences::GetInt(Menu_Manager::kResetDataKey, 0), 1);
  EXPECT_EQ(Menu_Manager::FirstOpenGameCount(), 1);  // the daily reset ran
  EXPECT_NE(PlayerPreferences::GetString("LogInDays", ""), "");
  EXPECT_TRUE(Reached(kHome));
  EXPECT_TRUE(world().services().Find<engine::PlatformServices>()->social().IsInitialized());
  // The analytics service answers on its own thread, after its latency.
  EXPECT_TRUE(engine::testing::FramesUntil(run.engine, [] { return GameAnalyser::IsReady(); }, std::chrono::seconds(5)));

  // The intro plays again and the opening is counted again, but the day is already stamped, so the
  // daily count stays at 1.
  Start();  // a second start-up the same day
  Seconds(1.5f);
  EXPECT_EQ(Menu_Manager::OpenGameCount(), 6);
  EXPECT_EQ(Menu_Manager::FirstOpenGameCount(), 1);
}

// Tutorial 3 sits right on the bound. The reset asks for more than 3, so the key stays unwritten
// and a later launch can still do the reset.
TEST_F(StartUp, KeepsTheDataResetForPlayersPastTheFirstTutorialSteps) {
  PlayerPreferences::SetInt("TUTORIAL", 3);
  PlayerPreferences::SetInt("StageTarget", 3);
  Answer(Config::NoUpdate);
  Start();
  Seconds(1.5f);
  EXPECT_EQ(PlayerPreferences::GetInt(Menu_Manager::kResetDataKey, 0), 0);
}

TEST_F(StartUp, AForcedUpdateHoldsTheGameAndAReminderLetsThePlayerGoOn) {
  Answer(Config::Force);
  Start();
  Seconds(1.5f);
  ASSERT_NE(UpdateNotice(), nullptr);
  EXPECT_TRUE(UpdateNotice()->gameObject().activeSelf());
  // Closing runs the notice's close callback, which for a forced update shows the notice again.
  UpdateNotice()->OnPressedButtonExit();
  Seconds(1);
  EXPECT_TRUE(UpdateNotice()->gameObject().activeSelf());  // back at once
  EXPECT_FALSE(Reached(kHome));

  // The required list is checked before the reminder list, so the forced answer must not linger in
  // the configuration.
  GameConfig::Current() = GameConfig{};
  loads.clear();
  Answer(Config::Remind);
  Start();
  Seconds(1.5f);
  EXPECT_TRUE(UpdateNotice()->gameObject().activeSelf());
  EXPECT_FALSE(Reached(kHome));
  // Closing the reminder starts the preload. Its six templates take a frame each, well within the
  // 30 frames run here.
  UpdateNotice()->OnPressedButtonExit();
  Seconds(0.5f);
  EXPECT_TRUE(Reached(kHome));
}

// The configuration never answers and 1.5 s is shorter than the time-out, so reaching the stage
// shows that this path does not wait for it.
TEST_F(StartUp, APlayerInTheFirstTutorialStagesGoesStraightToTheStage) {
  PlayerPreferences::SetInt("TUTORIAL", 1);
  Answer(Config::NeverAnswers);
  Start();
  Seconds(1.5f);
  EXPECT_TRUE(Reached(kGame));
  EXPECT_FALSE(Reached(kHome));
}

TEST(UpdateCheck, AListNamesABuildByItsNumberOrByMinusOne) {
  EXPECT_TRUE(Menu_Manager::ListNamesVersion("230, 236", 236));
  EXPECT_TRUE(Menu_Manager::ListNamesVersion("-1", 236));
  // Near misses: 2360 and 23 are other numbers, x is no number, and 236x starts with the right one
  // but has a letter left over.
  EXPECT_FALSE(Menu_Manager::ListNamesVersion("2360, 23,x,236x", 236));
  EXPECT_FALSE(Menu_Manager::ListNamesVersion("", 236));
}

}  // namespace
