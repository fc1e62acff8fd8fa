#include "game/records/match/PVP_Manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/TempDirectory.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/http/NetworkReachability.h"
#include "engine/services/standins/StandInSettings.h"

namespace {

// A headless run whose remote configuration server holds `remoteConfig` (the stand-in's section).
class SwitchRun {
 public:
  // Options writes the settings file into the directory before the engine is constructed from it.
  explicit SwitchRun(const engine::JsonValue& remoteConfig) : engine_(Options(data_, remoteConfig)) {
    // The reachability service has to be registered before SetOnline, which writes through this
    // pointer.
    reachability_ = &engine_.world().services().Set(std::make_unique<engine::NetworkReachability>());
    SetOnline(true);
    manager_ = engine::GameObject::Create("Board_PVP").AddComponent<PVP_Manager>();
  }
  void SetOnline(bool online) {
    reachability_->SetForced(online ? engine::Reachability::ViaLocalArea : engine::Reachability::NotReachable);
  }
  // Starts a load and runs frames until it answers; none when it did not.
  std::optional<bool> Load() {
    std::optional<bool> answer;
    manager_->LoadRemoteConfigs([&](bool loaded) { answer = loaded; });
    // The answer is posted to the main thread, so frames must run for it to be delivered.
    engine::testing::FramesUntil(engine_, [&] { return answer.has_value(); });
    return answer;
  }
  // Lets the activation started by a load finish.
  void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }
  PVP_Manager& manager() { return *manager_; }

 private:
  static engine::EngineOptions Options(engine::TempDirectory& data, const engine::JsonValue& remoteConfig) {
    std::ofstream(data.path() / engine::StandInSettings::kFileName)
        << engine::JsonValue{{"remoteConfig", remoteConfig}}.dump();
    return engine::testing::HeadlessOptions(data.path());
  }

  // Declared before the engine because members are built in this order: the engine's options need
  // the directory, which also outlives the engine on destruction.
  engine::TempDirectory data_{"pvp-switches"};
  engine::Engine engine_;
  engine::NetworkReachability* reachability_ = nullptr;
  engine::Ref<PVP_Manager> manager_;
};

const engine::JsonValue kBothOpen = {{"latencySeconds", 0},
                                     {"values", {{"ios_pvp_is_open", true}, {"android_pvp_is_open", true}}}};

TEST(PvpManagerSwitches, ReadOnlyValuesActivatedByAnEarlierLoad) {
  SwitchRun run(kBothOpen);
  // Nothing fetched was ever activated: every value is a default.
  EXPECT_EQ(run.Load(), false);
  EXPECT_TRUE(run.manager().RemoteConfigDatas.empty());
  // Gives the activation from the first load real time to end; without it the second load could
  // still find defaults.
  run.Settle();
  EXPECT_EQ(run.Load(), true);
  ASSERT_TRUE(run.manager().RemoteConfigDatas.contains("android_pvp_is_open"));
  EXPECT_TRUE(run.manager().RemoteConfigDatas.at("android_pvp_is_open").BooleanValue());
  EXPECT_EQ(run.manager().dependencyStatus, engine::DependencyStatus::Available);
}

TEST(PvpManagerSwitches, AnswerFalseWhenAKeyIsNotFromTheRemoteService) {
  SwitchRun run({{"latencySeconds", 0}, {"values", {{"android_pvp_is_open", true}}}});
  // This load only fetches and activates; its answer does not matter here.
  run.Load();
  run.Settle();
  EXPECT_EQ(run.Load(), false);  // "ios_pvp_is_open" was never delivered
  // The delivered key is kept even though the load as a whole answers false.
  EXPECT_EQ(run.manager().RemoteConfigDatas.size(), 1u);
  EXPECT_TRUE(run.manager().RemoteConfigDatas.contains("android_pvp_is_open"));
}

TEST(PvpManagerSwitches, FailuresAnswerFalseAndKeepWhatWasLoaded) {
  const struct {
    const char* name;
    const char* setting;  // the stand-in's failure switch; none: the device is offline
    int failures;
  } cases[] = {{"no network", nullptr, 0},
               {"dependency check", "dependencyFailures", 5},
               {"failed fetch", "failFetch", 1},
               {"cancelled fetch", "cancelFetch", 1}};
  for (const auto& c : cases) {
    engine::JsonValue section = kBothOpen;
    // A count of 1 is written as a boolean switch, any other count as a number, so
    // dependencyFailures gets 5 and failFetch gets true.
    if (c.setting) section[c.setting] = c.failures == 1 ? engine::JsonValue(true) : engine::JsonValue(c.failures);
    SwitchRun run(section);
    // Seeds one value to show that failure keeps it. A successful first fetch would clear the map
    // and find only defaults, leaving size 0.
    run.manager().RemoteConfigDatas["android_pvp_is_open"] = engine::ConfigValue{true, engine::ValueSource::Remote};
    if (!c.setting) run.SetOnline(false);
    EXPECT_EQ(run.Load(), false) << c.name;
    EXPECT_EQ(run.manager().RemoteConfigDatas.size(), 1u) << c.name;
  }
}

}  // namespace
