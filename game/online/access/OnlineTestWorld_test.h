#pragma once
// Test support: a headless run whose online database is an embedded file without rules (as
// an operator's), with injected faults and a network switch, and frames run until a wait ends.
// A judged world keeps the game's own client instead, whose rules judge the player as in the
// game; the test's Put and Stored then go through an operator's client of the same file.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/database/Client.h"
#include "engine/services/database/DatabaseRules.h"
#include "engine/services/database/OpenBackend.h"
#include "engine/services/http/NetworkReachability.h"
#include "engine/services/platform/PlatformServices.h"

// Settings of a store in `dataDirectory` that judges every caller by the game's rules document;
// a caller's session is "session-" + its account id.
inline engine::database::DatabaseSettings JudgedByTheGameRules(const std::filesystem::path& dataDirectory) {
  namespace database = engine::database;
  database::DatabaseSettings settings{.dataDirectory = dataDirectory};
  const char* assets = std::getenv("GAME_ASSET_DIR");
  settings.rules = std::make_shared<const database::DatabaseRules>(
      database::DatabaseRules::Parse(database::DatabaseRules::ReadDocument(
          std::filesystem::path(assets ? assets : GAME_DEFAULT_ASSET_DIR) / "Online/DatabaseRules.json")));
  settings.verifySession = [](const std::string& token) -> std::optional<database::CallerIdentity> {
    if (token.rfind("session-", 0) != 0) return std::nullopt;
    return database::CallerIdentity{token.substr(8), {}};
  };
  return settings;
}

struct OnlineTestWorld {
  explicit OnlineTestWorld(bool judged = false) {
    if (judged) {
      client = world.services().Find<engine::database::Client>();
      operatorClient = std::make_unique<engine::database::Client>(
          engine::database::OpenBackend({.dataDirectory = engine.data.path()}), world.mainThread());
    } else {
      engine::database::ClientOptions options;
      options.faults = faults;
      // A signed-in player's requests go to this client, which asks the sign-in service whose
      // session they carry.
      auto* platform = world.services().Find<engine::PlatformServices>();
      client = &world.services().Set(std::make_unique<engine::database::Client>(
          engine::database::OpenBackend(
              {.dataDirectory = engine.data.path(), .verifySession = platform->SessionVerifier()}),
          world.mainThread(), options));
      platform->ConnectDatabase(*client);
    }
    reachability = &world.services().Set(std::make_unique<engine::NetworkReachability>());
    reachability->SetForced(engine::Reachability::ViaLocalArea);
  }
  // Runs paced frames until done() holds (or 5 s pass), then a few more.
  template <class Condition>
  void RunUntil(Condition done) {
    engine::testing::FramesUntil(engine.engine, done, std::chrono::seconds(5));
    engine.Frames(5);
  }
  engine::database::Client& Seeder() { return operatorClient ? *operatorClient : *client; }
  // The node's JSON as stored ("null" when there is none).
  std::string Stored(const std::string& path) {
    const auto read = Seeder().Ref(path).Get();
    RunUntil([&] { return read.IsCompleted(); });
    return read.Result().RawJson();
  }
  void Put(const std::string& path, const std::string& json) {
    const auto written = Seeder().Ref(path).SetRawJson(json);
    RunUntil([&] { return written.IsCompleted(); });
  }

  engine::testing::HeadlessEngine engine;
  engine::World& world = engine.world;
  std::shared_ptr<engine::database::FaultInjector> faults = std::make_shared<engine::database::FaultInjector>();
  engine::database::Client* client = nullptr;
  std::unique_ptr<engine::database::Client> operatorClient;  // a judged world's
  engine::NetworkReachability* reachability = nullptr;
};
