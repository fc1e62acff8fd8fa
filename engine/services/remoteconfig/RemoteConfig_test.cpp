#include "engine/services/remoteconfig/RemoteConfig.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "engine/core/LogLines_test.h"
#include "engine/core/TempDirectory.h"

namespace engine {
namespace {

StandInSettings Server(const char* flag = nullptr) {
  StandInSettings settings;
  settings.Set("remoteConfig", "latencySeconds", 0);
  settings.Set("remoteConfig", "values", {{"android_pvp_is_open", true}});
  if (flag) settings.Set("remoteConfig", flag, true);
  return settings;
}

template <class Result, class Start>
std::pair<Result, std::thread::id> Answer(Start start) {
  std::promise<std::pair<Result, std::thread::id>> answered;
  start([&](Result result) { answered.set_value({result, std::this_thread::get_id()}); });
  return answered.get_future().get();
}

const JsonValue kDefaults = {{"ios_pvp_is_open", false}, {"android_pvp_is_open", false}};

TEST(RemoteConfig, FetchedValuesReadAsRemoteOnlyOnceActivatedAndStayForTheNextRun) {
  TempDirectory data;
  {
    RemoteConfig config(data.path(), Server());
    config.SetDefaults(kDefaults);
    EXPECT_EQ(config.GetValue("android_pvp_is_open").source, ValueSource::Default);
    EXPECT_EQ(config.GetValue("unknown").source, ValueSource::Static);
    const auto [fetched, thread] = Answer<FetchStatus>([&](auto done) { config.Fetch(0, done); });
    EXPECT_EQ(fetched, FetchStatus::Success);
    EXPECT_NE(thread, std::this_thread::get_id());                                   // the service's own thread
    EXPECT_EQ(config.GetValue("android_pvp_is_open").source, ValueSource::Default);  // fetched, not active
    EXPECT_TRUE(Answer<bool>([&](auto done) { config.Activate(done); }).first);
    EXPECT_FALSE(Answer<bool>([&](auto done) { config.Activate(done); }).first);  // nothing new to activate
    const ConfigValue open = config.GetValue("android_pvp_is_open");
    EXPECT_EQ(open.source, ValueSource::Remote);
    EXPECT_TRUE(open.BooleanValue());
    EXPECT_EQ(config.GetValue("ios_pvp_is_open").source, ValueSource::Default);  // the server has none
  }
  RemoteConfig nextRun(data.path(), Server("failFetch"));
  EXPECT_EQ(nextRun.GetValue("android_pvp_is_open").source, ValueSource::Remote);
}

TEST(RemoteConfig, ActiveValuesThatCannotBeReadAreSaidByName) {
  TempDirectory data;
  const auto file = data.path() / RemoteConfig::kActiveFile;
  std::filesystem::create_symlink(file, file);  // a loop
  testing::LogLines log;
  RemoteConfig config(data.path(), Server());
  EXPECT_EQ(config.GetValue("android_pvp_is_open").source, ValueSource::Static);
  EXPECT_EQ(log.Count("remote configuration: \"" + file.string() +
                      "\" cannot be read (Too many levels of symbolic links); no value is active"),
            1);
}

TEST(RemoteConfig, TheDependencyCheckFailsAsOftenAsSet) {
  TempDirectory data;
  StandInSettings settings = Server();
  settings.Set("remoteConfig", "dependencyFailures", 1);
  RemoteConfig config(data.path(), settings);
  for (const DependencyStatus expected : {DependencyStatus::UnavailableOther, DependencyStatus::Available})
    EXPECT_EQ(Answer<DependencyStatus>([&](auto done) { config.CheckDependencies(done); }).first, expected);
}

TEST(RemoteConfig, AFailedOrCancelledFetchLeavesTheValuesAsTheyWere) {
  for (const auto& [flag, expected] :
       {std::pair{"failFetch", FetchStatus::Failure}, std::pair{"cancelFetch", FetchStatus::Cancelled}}) {
    TempDirectory data;
    RemoteConfig config(data.path(), Server(flag));
    config.SetDefaults(kDefaults);
    EXPECT_EQ(Answer<FetchStatus>([&](auto done) { config.FetchAndActivate(done); }).first, expected) << flag;
    EXPECT_EQ(config.GetValue("android_pvp_is_open").source, ValueSource::Default) << flag;
  }
}

}  // namespace
}  // namespace engine
