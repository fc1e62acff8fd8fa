// Contract: the game's rules document judges players alike on every backend: in-process for
// the embedded file, in the server for the shared one.
#include <memory>
#include <string>
#include <vector>

#include "engine/services/database/ContractFixture.h"
#include "engine/services/database/PostgresStatement.h"

namespace engine::database::testing {
namespace {

// How each backend lets players in: their settings, a session of a chosen uid, the rules.
template <class Storage>
struct Players;

template <>
struct Players<EmbeddedStorage> {
  static DatabaseSettings Settings(const EmbeddedStorage& storage) {
    DatabaseSettings settings = storage.Settings();
    settings.rules = std::make_shared<const DatabaseRules>(DatabaseRules::Parse(GameDatabaseRules()));
    settings.verifySession = [](const std::string& token) -> std::optional<std::string> {
      if (token.rfind("session-", 0) != 0) return std::nullopt;
      return token.substr(8);
    };
    return settings;
  }
  static Caller SignIn(const EmbeddedStorage&, const std::string& uid) { return {uid, "session-" + uid}; }
};

template <>
struct Players<PostgresStorage> {
  static DatabaseSettings Settings(const PostgresStorage& storage) { return storage.PlayerSettings(); }
  // Opens a session of uid as the operator; installs the schema and the rules on first use.
  static Caller SignIn(const PostgresStorage& storage, const std::string& uid) {
    const auto admin = storage.Operator();
    InstallDatabaseRules(admin.get(), GameDatabaseRules().dump());
    RunStatement(admin.get(), "INSERT INTO signin_users (uid) VALUES ($1) ON CONFLICT DO NOTHING", {&uid});
    return {uid, RunStatement(admin.get(), "SELECT signin_open_session($1)->>'token'", {&uid}).Text(0, 0)};
  }
};

constexpr const char* kSeed = R"({
  "GameConfig": {"BackupAvailable": true},
  "ban-accounts": {"banned": {"LockArenaMode": 0, "LockBackupAndRestore": 1, "LockRankMode": 0}},
  "GiftCode": {"ABCD2345": {"action": "0-1-100", "idCode": "ABCD2345", "listReceived": {"1011": "1011"}, "max": 2},
               "FULL2345": {"action": "0-1-100", "idCode": "FULL2345", "listReceived": {"1011": "1011"}, "max": 1}},
  "Data-Users": {"alice": {"KeyInt": {"a": 1}, "VersionProfile": "v1", "profile": {"name": "Alice"}},
                 "banned": {"KeyInt": {"a": 1}}},
  "BackupDatas": {"alice": {"Version": 3}},
  "report-accounts": {"bob": {"Count": 3}}
})";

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
    const Json seed = Json::parse(kSeed);
    for (const auto& [root, value] : seed.items()) this->Await(admin_->Ref(root).SetRawJson(value.dump()));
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
TYPED_TEST_SUITE(DatabaseRulesContract, Storages, StorageNames);

struct Access {
  const char* caller;  // "" for nobody signed in
  const char* path;
  const char* value;  // JSON written; "null" removes; nullptr reads
  bool allowed;
};

TYPED_TEST(DatabaseRulesContract, EachCallerReadsAndWritesOnlyWhatTheRulesAllow) {
  const Access cases[] = {
      {"", "GameConfig", nullptr, true},
      {"alice", "GameConfig/BackupAvailable", "false", false},
      {"alice", "ban-accounts/banned", nullptr, true},
      {"alice", "ban-accounts/alice", R"({"LockBackupAndRestore":0})", false},
      {"alice", "ban-accounts/banned/LockBackupAndRestore", "1", true},  // rewritten unchanged
      {"", "GiftCode/ABCD2345", nullptr, true},
      {"alice", "GiftCode/ABCD2345/max", "99", false},
      {"alice", "GiftCode/ABCD2345/listReceived/2011", R"("2011")", true},
      {"alice", "GiftCode/ABCD2345/listReceived/2011", R"("9999")", false},
      {"alice", "GiftCode/ABCD2345/listReceived/1011", R"("1011")", true},  // the same mark again
      {"alice", "GiftCode/ABCD2345/listReceived/1011", "null", false},
      {"alice", "GiftCode/FULL2345/listReceived/2011", R"("2011")", false},
      {"alice", "GiftCode/NONE2345/listReceived/2011", R"("2011")", false},
      {"", "GiftCode/ABCD2345/listReceived/2011", R"("2011")", false},
      {"alice", "Data-Users/alice", nullptr, true},
      {"bob", "Data-Users/alice", nullptr, false},
      {"", "Data-Users/alice/profile", nullptr, false},
      {"bob", "Data-Users/alice/profile", nullptr, true},
      {"alice", "Data-Users", nullptr, false},
      {"alice", "Data-Users/alice", R"({"KeyInt":{"a":2},"VersionProfile":"v2","profile":{"name":"Al"}})", true},
      {"bob", "Data-Users/alice/KeyInt/a", "7", false},
      {"bob", "Data-Users/alice/profile/name", R"("Bob")", false},
      {"", "Data-Users/alice/KeyInt/a", "7", false},
      {"banned", "Data-Users/banned/KeyInt/a", "2", false},
      {"banned", "Data-Users/banned/profile/name", R"("B")", false},
      {"alice", "BackupDatas/alice", nullptr, true},
      {"bob", "BackupDatas/alice", nullptr, false},
      {"bob", "BackupDatas/alice", "null", false},
      {"alice", "BackupDatas/alice/Version", "4", false},
      {"alice", "BackupDatas/alice", "null", true},
      {"alice", "report-accounts/bob", nullptr, true},
      {"", "report-accounts/bob", nullptr, false},
      {"alice", "report-accounts/bob/Count", "4", true},
      {"alice", "report-accounts/bob/Count", "5", false},
      {"alice", "report-accounts/carol/Count", "1", true},
      {"bob", "report-accounts/bob/Count", "4", false},
      {"alice", "report-accounts/bob", "null", false},
      {"alice", "report-accounts/bob/Other", "1", false},
      {"alice", "somewhere/else", "1", false},
      {"alice", "somewhere/else", nullptr, false},
  };
  for (const Access& access : cases) {
    this->Seed();
    Client& player = this->Player(access.caller);
    const std::string label = std::string(access.caller) + (access.value ? " writes " : " reads ") + access.path +
                              (access.value ? std::string(" = ") + access.value : std::string());
    if (!access.value) {
      const auto read = player.Ref(access.path).Get();
      this->Settle(read);
      EXPECT_EQ(read.Status() == TaskStatus::Finished, access.allowed) << label << ": " << read.Error();
      continue;
    }
    const Json before = this->AdminValue(access.path);
    const auto write = player.Ref(access.path).SetRawJson(access.value);
    this->Settle(write);
    EXPECT_EQ(write.Status() == TaskStatus::Finished, access.allowed) << label << ": " << write.Error();
    const Json after = this->AdminValue(access.path);
    EXPECT_EQ(after, access.allowed ? Json::parse(access.value) : before) << label;
  }
}

TYPED_TEST(DatabaseRulesContract, TwoRedemptionsRacingForTheLastMarkGiveOne) {
  this->Seed();
  const auto first = this->Player("alice").Ref("GiftCode/ABCD2345/listReceived/2011").SetRawJson(R"("2011")");
  const auto second = this->Player("bob").Ref("GiftCode/ABCD2345/listReceived/3011").SetRawJson(R"("3011")");
  this->Settle(first);
  this->Settle(second);
  EXPECT_NE(first.IsFaulted(), second.IsFaulted());
  EXPECT_EQ(this->AdminValue("GiftCode/ABCD2345/listReceived").size(), 2u);
}

TYPED_TEST(DatabaseRulesContract, TwoRacingReportsAddTwo) {
  this->Seed();
  const auto countUp = [](Json& count) {
    count = count.is_number_integer() ? count.get<long long>() + 1 : 1;
    return TransactionOutcome::Commit;
  };
  const auto first = this->Player("alice").Ref("report-accounts/bob/Count").RunTransaction(countUp);
  const auto second = this->Player("carol").Ref("report-accounts/bob/Count").RunTransaction(countUp);
  this->Await(first);
  this->Await(second);
  EXPECT_EQ(this->AdminValue("report-accounts/bob/Count"), 5);
}

// A raw session of the player role, even one proven as alice, changes nothing the rules
// refuse: not the tables, not through the row functions, not by asking for immediate checks
// or a wider range than the key's own.
using RawPlayerSession = DatabaseRulesContract<PostgresStorage>;

TEST_F(RawPlayerSession, ChangesNothingTheRulesRefuse) {
  this->Seed();
  const std::string asPlayer = *Players<PostgresStorage>::Settings(*this->storage_).connectionString;
  std::unique_ptr<pg_conn, void (*)(pg_conn*)> player(PQconnectdb(asPlayer.c_str()), PQfinish);
  ASSERT_EQ(PQstatus(player.get()), CONNECTION_OK) << PQerrorMessage(player.get());
  PQsetNoticeProcessor(player.get(), [](void*, const char*) {}, nullptr);
  const auto run = [&](const std::string& sql) {
    std::unique_ptr<PGresult, void (*)(PGresult*)> result(PQexec(player.get(), sql.c_str()), PQclear);
    const auto status = PQresultStatus(result.get());
    return status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK ? PQntuples(result.get()) : -1;
  };
  ASSERT_EQ(run("SELECT signin_bind('" + this->callers_.at("alice").sessionToken + "')"), 1);
  const std::vector<std::string> attempts{
      "INSERT INTO realtime_nodes VALUES ('/GameConfig/x', '1')",
      "DELETE FROM realtime_nodes",
      "DELETE FROM realtime_rules",
      "SELECT realtime_delete('/ban-accounts/banned', '/ban-accounts/banned/', '/ban-accounts/banned0')",
      "SELECT realtime_delete('/GameConfig', '', 'zzz')",
      "SELECT realtime_insert('/report-accounts/bob/Count', '9')",
      "SET CONSTRAINTS ALL IMMEDIATE; SELECT realtime_delete('/GiftCode/ABCD2345/max', '0', '0')",
  };
  for (const auto& attempt : attempts) {
    run("BEGIN");
    run(attempt);
    run("COMMIT");
    run("ROLLBACK");
  }
  // A wider range reads nothing beyond the key's own row (GameConfig has none: it is an object).
  EXPECT_EQ(run("SELECT * FROM realtime_select('/GameConfig', '', 'zzz')"), 0);
  EXPECT_EQ(run("SELECT * FROM realtime_select('/GameConfig', '/GameConfig/', '/GameConfig0')"), 1);
  EXPECT_EQ(run("SELECT * FROM realtime_select('/Data-Users/bob', '', 'zzz')"), -1);
  const Json seed = Json::parse(kSeed);
  for (const auto& [root, value] : seed.items()) EXPECT_EQ(this->AdminValue(root), Normalize(value)) << root;
}

}  // namespace
}  // namespace engine::database::testing
