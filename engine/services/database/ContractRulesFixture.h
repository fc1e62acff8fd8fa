#pragma once
// Test support for the rules' contract suites: the seeded tree (gift codes, accounts, ranking
// rooms, the arena's league, match rooms), players of the game's rules document on each backend,
// and the check of one read or write against the rules.
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/database/ContractFixture.h"
#include "engine/services/database/ContractPlayers.h"
#include "engine/services/database/PostgresStatement.h"

namespace engine::database::testing {

inline constexpr const char* kSeed = R"({
  "GameConfig": {"BackupAvailable": true},
  "ban-accounts": {"banned": {"LockArenaMode": 0, "LockBackupAndRestore": 1, "LockRankMode": 0}},
  "GiftCode": {"ABCD2345": {"action": "0-1-100", "idCode": "ABCD2345", "listReceived": {"1011": "1011"}, "max": 2},
               "FULL2345": {"action": "0-1-100", "idCode": "FULL2345", "listReceived": {"1011": "1011"}, "max": 1},
               "LAST2345": {"action": "0-1-100", "idCode": "LAST2345", "max": 1}},
  "Data-Users": {"alice": {"KeyInt": {"a": 1}, "VersionProfile": "v1", "profile": {"name": "Alice"}},
                 "banned": {"KeyInt": {"a": 1}}, "bob": {"profile": {"name": "Bob"}},
                 "carol": {"profile": {"name": "Carol"}}},
  "BackupDatas": {"alice": {"Version": 3}, "banned": {"Version": 1}, "g-alice": {"Version": 2}, "s-alice": {"Version": 1}},
  "report-accounts": {"bob": {"Count": 3}, "carol": {"Count": 1, "by": {"alice": true}}}
})";

// The ranking rooms of one week "W": the campaign's seed "SeedD" (rooms of 20, points rising at
// most 450 a write) with alice in room-000001 and room-000002 full, and survival's (rooms of 100)
// with alice in room-000001.
inline Json RankingEntry(const std::string& id, int score) {
  return {{"userID", id},       {"userName", "P" + id}, {"avatar", 0},
          {"shipUsed1", 10001}, {"shipUsed2", -1},      {"score", score}};
}
inline Json RankingRoom(const std::vector<std::string>& ids) {
  Json room = {{"count", ids.size()}, {"userList", {{"null", "null"}}}};
  for (const auto& id : ids) room["userList"][id] = RankingEntry(id, 100);
  return room;
}
inline Json RankingSeed() {
  std::vector<std::string> full;
  for (int i = 0; i < 20; ++i) full.push_back("p" + std::to_string(i));
  const Json campaign = {{"count", 2},
                         {"roomList", {{"room-000001", RankingRoom({"alice"})}, {"room-000002", RankingRoom(full)}}}};
  const Json survival = {{"count", 1}, {"roomList", {{"room-000001", RankingRoom({"alice"})}}}};
  return {{"rank-campaign-public",
           {{"is-open", 1},
            {"user-datas", {{"alice", {{"season", "W"}, {"room", "room-000001"}, {"seed", "SeedD"}}}}},
            {"all-seasons", {{"W", {{"SeedD", campaign}}}}}}},
          {"rank-endless-public", {{"all-seasons", {{"W", survival}}}}}};
}

template <class Storage>
class DatabaseRulesContract : public ContractTest<Storage> {
 protected:
  void SetUp() override {
    ContractTest<Storage>::SetUp();
    if (this->IsSkipped() || this->HasFailure()) return;
    for (const char* uid : {"alice", "bob", "carol", "banned"})
      callers_[uid] = Players<Storage>::SignIn(*this->storage_, uid);
  }
  // Puts every seeded root back as the operator (a client without rules) would.
  void Seed() {
    if (!admin_) admin_ = &this->NewClient();
    Json seed = Json::parse(kSeed);
    seed["rank-datas"] = RankingSeed();
    for (const auto& [root, value] : seed.items()) this->Await(admin_->Ref(root).SetRawJson(value.dump()));
    if constexpr (std::is_same_v<Storage, PostgresStorage>) {
      // Seeded long ago, so no leaf is fresh by the server's clock.
      RunStatement(this->storage_->Operator().get(), "UPDATE realtime_nodes SET changed_at = now() - interval '1 day'");
    }
  }
  // From the seed, the caller reads path, or writes value there ("null" removes); the rules
  // allow it or refuse it, and a refused write changes nothing.
  void Check(const std::string& caller, const std::string& path, const std::optional<std::string>& value,
             bool allowed) {
    Seed();
    Client& player = Player(caller);
    const std::string label =
        caller + (value ? " writes " : " reads ") + path + (value ? " = " + *value : std::string());
    if (!value) {
      const auto read = player.Ref(path).Get();
      this->Settle(read);
      EXPECT_EQ(read.Status() == TaskStatus::Finished, allowed) << label << ": " << read.Error();
      return;
    }
    const Json before = AdminValue(path);
    const auto write = player.Ref(path).SetRawJson(*value);
    this->Settle(write);
    EXPECT_EQ(write.Status() == TaskStatus::Finished, allowed) << label << ": " << write.Error();
    EXPECT_EQ(AdminValue(path), allowed ? Normalize(Json::parse(*value)) : before) << label;
  }
  Client& Player(const std::string& uid) {
    auto& client = players_[uid];
    if (!client) {
      client = std::make_unique<Client>(OpenBackend(Players<Storage>::Settings(*this->storage_)), this->mainThread_);
      if (!uid.empty()) client->SetCaller(callers_.at(uid));
    }
    return *client;
  }
  Json AdminValue(const std::string& path) { return this->ValueAt(*admin_, path); }
  void TearDown() override {
    players_.clear();
    ContractTest<Storage>::TearDown();
  }

  Client* admin_ = nullptr;
  std::map<std::string, Caller> callers_;
  std::map<std::string, std::unique_ptr<Client>> players_;
};

struct Access {
  const char* caller;  // "" for nobody signed in
  const char* path;
  const char* value;  // JSON written; "null" removes; nullptr reads
  bool allowed;
};

// The same for paths built by the test.
struct PathAccess {
  const char* caller;
  std::string path;
  std::optional<std::string> value;  // none reads
  bool allowed;
};

// The arena's league under its live root: level 0's season 3 ended two hours ago (its summary
// hour is over), level 1's season 5 runs for a day. Level 0 keeps room-000001 of season 2 with
// alice, room-000002 of season 3 with alice and `others` more.
inline constexpr const char* kArena = "arena---datas";
inline std::string PackedUtc(std::chrono::system_clock::time_point at) {
  const auto ticks =
      std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count() * 10 + 621355968000000000LL;
  return std::to_string(ticks | (1LL << 62));
}
inline Json ArenaSetup(std::chrono::system_clock::time_point start, std::chrono::minutes length, int seasonCount) {
  return {{"seasonStart", PackedUtc(start)},
          {"seasonEnd", PackedUtc(start + length)},
          {"seasonCount", seasonCount},
          {"indexMap", 0}};
}
inline Json ArenaRoom(int season, int others) {
  Json room = {{"count", others + 1},
               {"season", season},
               {"userList", {{"null", "null"}, {"alice", RankingEntry("alice", 40)}}}};
  for (int i = 0; i < others; ++i)
    room["userList"]["p" + std::to_string(i)] = RankingEntry("p" + std::to_string(i), 10);
  return room;
}
inline Json ArenaSeed(int others) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  return {
      {"is-open", 1},
      {"rank-configs",
       {{"rank-0", ArenaSetup(now - hours(26), hours(24), 3)}, {"rank-1", ArenaSetup(now - hours(1), hours(25), 5)}}},
      {"rank-datas",
       {{"rank-000",
         {{"rooms",
           {{"count", 2}, {"roomList", {{"room-000001", ArenaRoom(2, 0)}, {"room-000002", ArenaRoom(3, others)}}}}}}}}},
      {"user-datas",
       {{"count", 0},
        {"userList",
         {{"null", "null"},
          {"alice",
           {{"id", "alice"},
            {"creditPoints", 100},
            {"arenaRank", 0},
            {"roomIndex", 2},
            {"season", 3},
            {"status", 0}}}}}}}};
}

// ArenaSeed with level 0's season 3 running for another hour, so its rooms take entries.
inline Json ArenaSeedRunning(int others) {
  Json arena = ArenaSeed(others);
  arena["rank-configs"]["rank-0"]["seasonEnd"] = PackedUtc(std::chrono::system_clock::now() + std::chrono::hours(1));
  return arena;
}

// A match room's entries of one member, as the game writes them.
inline Json RoomMember(const std::string& id) {
  return {{"players",
           {{id,
             {{"playerId", id},
              {"playerName", "P" + id},
              {"rank", 0},
              {"level", 0},
              {"shipIdL", 1},
              {"shipIdR", 0},
              {"droneIdL", 0},
              {"droneIdR", 0},
              {"avatar", 0},
              {"isReady", true}}}}},
          {"playerScores",
           {{id,
             {{"playerId", id},
              {"playerName", "P" + id},
              {"scores", 0},
              {"life", 0},
              {"disconected", false},
              {"dataLength", 0}}}}},
          {"playerChats", {{id, {{"playerId", id}, {"playerName", "P" + id}}}}}};
}
// A room of `master` with these members; stakes 2000 coins, 10 gems, 30 medals.
inline Json MatchRoom(const std::string& number, const std::string& master, const std::vector<std::string>& members,
                      bool started = false) {
  Json room = {{"roomId", number}, {"master", master}, {"coins", 2000},   {"gems", 10},
               {"medals", 30},     {"max", 2},         {"start", started}};
  for (const auto& id : members) room.merge_patch(RoomMember(id));
  return room;
}

// A raw connection of a player's login role on the test server, bound to its session as the
// game's client binds it, as a modified client would hold it.
class RawSession {
 public:
  RawSession(const PostgresStorage& storage, const Caller& caller)
      : db_(ConnectToSharedServer(*storage.PlayerSettings().connectionString, caller.login), PQfinish) {
    EXPECT_EQ(Run("SELECT signin_bind('" + caller.sessionToken + "')"), 1);
  }
  // A raw connection of the sign-in role, as a modified client would hold it.
  explicit RawSession(const PostgresStorage& storage)
      : db_(ConnectToSharedServer(*storage.PlayerSettings().connectionString, {}), PQfinish) {}
  // The first value the statement answered, none when it answered none or the server refused it.
  std::optional<std::string> Value(const std::string& sql) {
    std::unique_ptr<PGresult, void (*)(PGresult*)> result(PQexec(db_.get(), sql.c_str()), PQclear);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK || PQntuples(result.get()) == 0) return std::nullopt;
    return std::string(PQgetvalue(result.get(), 0, 0));
  }
  // The rows the statement answered (0 for a command), or -1 when the server refused it.
  int Run(const std::string& sql) {
    std::unique_ptr<PGresult, void (*)(PGresult*)> result(PQexec(db_.get(), sql.c_str()), PQclear);
    const auto status = PQresultStatus(result.get());
    return status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK ? PQntuples(result.get()) : -1;
  }
  // Ends the transaction: true when it committed.
  bool Commit() {
    std::unique_ptr<PGresult, void (*)(PGresult*)> result(PQexec(db_.get(), "COMMIT"), PQclear);
    const bool committed =
        PQresultStatus(result.get()) == PGRES_COMMAND_OK && std::string(PQcmdStatus(result.get())) == "COMMIT";
    if (!committed) PQclear(PQexec(db_.get(), "ROLLBACK"));
    return committed;
  }

 private:
  std::unique_ptr<pg_conn, void (*)(pg_conn*)> db_;
};

}  // namespace engine::database::testing
