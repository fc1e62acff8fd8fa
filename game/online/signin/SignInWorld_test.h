#pragma once
// Test support: a headless run with the platform stand-ins on the given settings (answering
// without delay unless asked) and any other files of the data folder the run starts with, the
// network reachable, the games-service wrapper made and started, and frames run until a wait ends.
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TempDirectory.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/http/NetworkReachability.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/online/signin/ServiceManager.h"

struct SignInWorld {
  explicit SignInWorld(const std::string& settings = R"({"signin": {"latencySeconds": 0}})", bool testBuild = false,
                       const std::vector<std::pair<std::string, std::string>>& files = {}) {
    std::ofstream(data.path() / engine::StandInSettings::kFileName) << settings;
    for (const auto& [name, text] : files) std::ofstream(data.path() / name) << text;
    engine.emplace(engine::testing::HeadlessOptions(data.path()));
    if (testBuild) world().app().companyName = "Test";
    Reachable(true);
    ServiceManager::Create();
    Frames(2);
  }
  engine::World& world() { return engine->world(); }
  engine::PlatformServices& platform() { return *world().services().Find<engine::PlatformServices>(); }
  void Reachable(bool reachable) {
    world().services().Find<engine::NetworkReachability>()->SetForced(reachable ? engine::Reachability::ViaLocalArea
                                                                                : engine::Reachability::NotReachable);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame();
  }
  // Runs paced frames until done() holds (or 5 s pass), then a few more.
  template <class Condition>
  void RunUntil(Condition done) {
    engine::testing::FramesUntil(*engine, done, std::chrono::seconds(5));
    Frames(3);
  }

  engine::TempDirectory data{"online-signin"};
  std::optional<engine::Engine> engine;
};
