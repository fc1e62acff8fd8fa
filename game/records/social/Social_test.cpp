// The social SDK's start and login: retries a second of real time apart (also at time scale 0),
// one answer per login going to the latest caller, and the game's time scale under the SDK's
// cover.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/platform/PlatformServices.h"
#include "engine/services/standins/StandInSettings.h"
#include "game/records/social/FacebookInit.h"
#include "game/records/social/FacebookManager.h"
#include "game/records/social/SocialSdk.h"

namespace {

// Runs a headless engine on its own temporary directory. `data_` is declared before `engine_` so
// that the directory exists when the settings are written and outlives the engine.
class SocialRun {
 public:
  explicit SocialRun(const char* settings = "{}") : engine_(Options(data_, settings)) {}
  void Seconds(float seconds) {
    // Counts sixty frames to a second, so 0.5 runs 30 frames.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) engine_.Frame();
  }
  engine::SocialNetwork& social() { return engine_.world().services().Find<engine::PlatformServices>()->social(); }
  engine::World& world() { return engine_.world(); }

 private:
  static engine::EngineOptions Options(const engine::TempDirectory& data, const char* settings) {
    // The temporary stream closes at the end of this statement, so the settings are fully written
    // before the engine is built.
    std::ofstream(data.path() / engine::StandInSettings::kFileName) << settings;
    return engine::testing::HeadlessOptions(data.path());
  }
  engine::TempDirectory data_{"social-test"};
  engine::Engine engine_;
};

TEST(FacebookInitStart, AFailedStartIsAskedAgainEachSecondOfRealTime) {
  SocialRun run(R"({"social": {"initFailures": 3}})");
  run.world().time().SetTimeScale(0);  // a paused game does not hold the retries back
  engine::GameObject::Create("FacebookInit").AddComponent<FacebookInit>();
  engine::GameObject& later = engine::GameObject::Create("FacebookInit (next scene)");
  later.AddComponent<FacebookInit>();
  run.Seconds(0.1f);
  EXPECT_EQ(run.world().Find("FacebookInit (next scene)"), nullptr) << "a second one destroys its own object";
  // With asks at about 0, 1, 2 and 3 seconds, this stops at 2.8, after the third failure; the next
  // run reaches 3.3, past the fourth ask.
  run.Seconds(2.7f);
  EXPECT_FALSE(run.social().IsInitialized()) << "three asks have failed by now";
  run.Seconds(0.5f);
  EXPECT_TRUE(run.social().IsInitialized()) << "the fourth ask, three seconds in";
}

TEST(FacebookManagerLogin, OneLoginAnswersTheLatestCallerOnly) {
  const struct {
    const char* name;
    const char* settings;
    // An empty optional means the caller was never answered, which differs from an answer of
    // false.
    std::optional<bool> first, second;
  } cases[] = {
      {"logged in", "{}", std::nullopt, true},
      {"cancelled", R"({"social": {"cancelLogin": true}})", std::nullopt, false},
      {"no start", R"({"social": {"initFailures": 1}})", std::nullopt, false},
  };
  for (const auto& test : cases) {
    SocialRun run(test.settings);
    std::optional<bool> first, second;
    FacebookManager::Instance()->CheckInitializedAndLogIn([&](bool in) { first = in; });
    // No frame has run since the first request, so this one replaces its callback while the login
    // is still under way.
    FacebookManager::Instance()->CheckInitializedAndLogIn([&](bool in) { second = in; });
    run.Seconds(0.2f);
    EXPECT_EQ(first, test.first) << test.name;
    EXPECT_EQ(second, test.second) << test.name;
    // A callback left behind would make the next request look like one under way, and no login
    // would start for it.
    EXPECT_FALSE(FacebookManager::Instance()->result) << test.name << ": idle again";
  }
}

TEST(SocialSdkCover, TheGameKeepsItsTimeScaleAcrossTheCover) {
  SocialRun run;
  engine::TimeState& time = run.world().time();
  // A scale other than 0 or 1 shows that the earlier value itself comes back, not a default.
  time.SetTimeScale(0.3f);
  social_sdk::OnHide(true);
  EXPECT_FLOAT_EQ(time.timeScale(), 0.3f) << "shown without a cover changes nothing";
  social_sdk::OnHide(false);
  EXPECT_FLOAT_EQ(time.timeScale(), 0);
  // The repeated hide checks that the saved 0.3 is not replaced by the 0 now in force.
  social_sdk::OnHide(false);
  social_sdk::OnHide(true);
  EXPECT_FLOAT_EQ(time.timeScale(), 0.3f) << "the slowed stage stays slowed";
}

}  // namespace
