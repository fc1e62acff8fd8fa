#pragma once
// Test support for the contract suite: a fresh, empty database of each backend kind, clients
// on it, and waits that pump the main-thread queue the way the game's frames do.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/database/Client.h"
#include "engine/services/database/DatabaseRules.h"
#include "engine/services/database/OpenBackend.h"
#include "engine/services/database/PostgresSchema.h"

namespace engine::database::testing {

inline std::string RandomName(const char* prefix) {
  std::mt19937_64 random(std::random_device{}());
  return prefix + std::to_string(::getpid()) + "_" + std::to_string(random() % 1000000000);
}

// The game's rules document, read from the asset folder the tests run with.
inline Json GameDatabaseRules() {
  const char* assets = std::getenv("GAME_ASSET_DIR");
  return DatabaseRules::ReadDocument(std::filesystem::path(assets ? assets : "assets") / "Online/DatabaseRules.json");
}

// An SQLite file in a temporary directory of its own.
class EmbeddedStorage {
 public:
  static std::string Missing() { return {}; }
  EmbeddedStorage() : directory_(std::filesystem::temp_directory_path() / RandomName("game-db-")) {}
  ~EmbeddedStorage() { std::filesystem::remove_all(directory_); }
  DatabaseSettings Settings() const { return {directory_, {}}; }

 private:
  std::filesystem::path directory_;
};

// A schema of its own on the test server of scripts/pg-test-server, so tests run side by side.
class PostgresStorage {
 public:
  static std::string Missing() {
    return std::getenv("GAME_TEST_PG") ? std::string()
                                       : "GAME_TEST_PG is not set: the PostgreSQL cases need the test server "
                                         "that scripts/test starts (scripts/pg-test-server)";
  }
  PostgresStorage() : server_(std::getenv("GAME_TEST_PG")), schema_(RandomName("test_")) {
    Admin("CREATE SCHEMA ");
    Operator();  // the operator installs the schema, as online_admin does
  }
  ~PostgresStorage() { Admin("DROP SCHEMA IF EXISTS ", " CASCADE"); }
  DatabaseSettings Settings() const { return {{}, server_ + " options='-c search_path=" + schema_ + "'"}; }
  // The operator's connection to the schema.
  std::unique_ptr<pg_conn, void (*)(pg_conn*)> Operator() const {
    return {ConnectAsOperator(*Settings().connectionString), PQfinish};
  }
  // Settings of the players' role, whose requests the installed rules judge.
  DatabaseSettings PlayerSettings() const {
    DatabaseSettings settings = Settings();
    settings.connectionString = *settings.connectionString + " user=" + kPlayerRole;  // a later "user" wins
    return settings;
  }

 private:
  void Admin(const std::string& before, const std::string& after = "") const {
    PGconn* db = PQconnectdb(server_.c_str());
    ASSERT_EQ(PQstatus(db), CONNECTION_OK) << PQerrorMessage(db);
    PQsetNoticeProcessor(
        db, [](void*, const char*) {}, nullptr);
    char* name = PQescapeIdentifier(db, schema_.c_str(), schema_.size());
    PGresult* result = PQexec(db, (before + name + after).c_str());
    EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQerrorMessage(db);
    PQclear(result);
    PQfreemem(name);
    PQfinish(db);
  }

  std::string server_;
  std::string schema_;
};

struct StorageNames {
  template <class Storage>
  static std::string GetName(int) {
    return std::is_same_v<Storage, EmbeddedStorage> ? "embedded_database" : "postgres_database";
  }
};

using Storages = ::testing::Types<EmbeddedStorage, PostgresStorage>;

template <class Storage>
class ContractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = Storage::Missing(); !missing.empty()) {
      if (const char* ci = std::getenv("CI"); ci && std::string(ci) == "true") FAIL() << missing;
      GTEST_SKIP() << missing;
    }
    storage_ = std::make_unique<Storage>();
  }
  void TearDown() override { clients_.clear(); }

  // A client of its own on the test's database, as another device or process would have.
  Client& NewClient(ClientOptions options = {}) {
    options.changePollInterval = std::chrono::milliseconds(5);
    clients_.push_back(std::make_unique<Client>(OpenBackend(storage_->Settings()), mainThread_, std::move(options)));
    return *clients_.back();
  }

  // Pumps the main-thread queue, frame by frame, until done() holds (or four minutes pass).
  // Gives up only on a request that hangs: the largest writes the rules refuse take tens of
  // seconds under a sanitizer (over a minute under the thread sanitizer).
  bool PumpUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      mainThread_.Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    mainThread_.Drain();
    return true;
  }
  // Waits for a request that may fault or be cancelled.
  template <class T>
  const Task<T>& Settle(const Task<T>& task) {
    EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); })) << "request never completed";
    return task;
  }
  // Waits for a request that must finish.
  template <class T>
  const Task<T>& Await(const Task<T>& task) {
    EXPECT_EQ(Settle(task).Status(), TaskStatus::Finished) << task.Error();
    return task;
  }
  Snapshot Read(Client& client, std::string_view path) { return Await(client.Ref(path).Get()).Result(); }
  Json ValueAt(Client& client, std::string_view path) { return Read(client, path).Value(); }

  MainThreadQueue mainThread_;
  std::unique_ptr<Storage> storage_;
  std::vector<std::unique_ptr<Client>> clients_;
};

// Blocks the calling thread (not the main thread's queue) until task completes.
template <class T>
void BlockUntilCompleted(const Task<T>& task) {
  while (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace engine::database::testing
