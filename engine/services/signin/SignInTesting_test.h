#pragma once
// Test support for the sign-in suites: services over each account store, provider
// credentials signed with the key that store checks, and a raw connection of the sign-in
// role on the test server.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/services/crypto/HexText.h"
#include "engine/services/database/ContractFixture.h"
#include "engine/services/database/PostgresSchema.h"
#include "engine/services/database/PostgresSigninSchema.h"
#include "engine/services/database/PostgresStatement.h"
#include "engine/services/signin/OpenUserDirectory.h"
#include "engine/services/signin/ProviderAssertion.h"
#include "engine/services/signin/ProviderKey.h"
#include "engine/services/signin/SignInService.h"

namespace engine::signin::testing {

using database::testing::ContractTest;
using database::testing::EmbeddedStorage;
using database::testing::PostgresStorage;

inline StandInSettings Instant() {
  StandInSettings settings;
  settings.Set("signin", "latencySeconds", 0);
  return settings;
}

// One connection as a player would open it, with raw SQL: the text of the first column of
// the first row ("" for none), or nothing when the server refuses the statement.
class RawConnection {
 public:
  explicit RawConnection(const std::string& connection) : db_(PQconnectdb(connection.c_str()), PQfinish) {
    EXPECT_EQ(PQstatus(db_.get()), CONNECTION_OK) << PQerrorMessage(db_.get());
    PQsetNoticeProcessor(
        db_.get(), [](void*, const char*) {}, nullptr);
  }
  // As an account's login role, with its secret.
  RawConnection(const std::string& connection, const database::ServerLogin& login)
      : db_(database::ConnectToSharedServer(connection, login), PQfinish) {}
  int Pid() const { return PQbackendPID(db_.get()); }
  std::optional<std::string> Run(const std::string& sql) {
    std::unique_ptr<PGresult, void (*)(PGresult*)> result(PQexec(db_.get(), sql.c_str()), PQclear);
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) return std::nullopt;
    return PQntuples(result.get()) > 0 && !PQgetisnull(result.get(), 0, 0) ? PQgetvalue(result.get(), 0, 0) : "";
  }
  // Sends a statement without waiting; Finished then waits for it: true when it succeeded.
  void Send(const std::string& sql) { ASSERT_EQ(PQsendQuery(db_.get(), sql.c_str()), 1) << PQerrorMessage(db_.get()); }
  bool Finished() {
    bool succeeded = true;
    while (PGresult* result = PQgetResult(db_.get())) {
      const auto status = PQresultStatus(result);
      succeeded = succeeded && (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK);
      PQclear(result);
    }
    return succeeded && PQstatus(db_.get()) == CONNECTION_OK;
  }
  // A text as an SQL literal.
  std::string Literal(const std::string& text) {
    char* quoted = PQescapeLiteral(db_.get(), text.c_str(), text.size());
    std::string literal = quoted ? quoted : "NULL";
    PQfreemem(quoted);
    return literal;
  }

 private:
  std::unique_ptr<PGconn, void (*)(PGconn*)> db_;
};

template <class Storage>
class SignInAccounts : public ContractTest<Storage> {
 protected:
  // A service of its own, as on another device or after a restart of the game.
  SignInService& NewService(const StandInSettings& settings = Instant()) {
    services_.push_back(
        std::make_unique<SignInService>(OpenUserDirectory(this->storage_->Settings()), this->mainThread_, settings));
    return *services_.back();
  }
  SignInUser Signed(const SignInService::Answer& answer) { return this->Await(answer).Result(); }
  // A provider stand-in's credential for its user id, signed with the key the store checks.
  Credential Asserted(std::string_view provider, const std::string& id, std::int64_t issuedAt = UnixSecondsNow()) {
    return Credential::FromProviderToken(provider, IssueProviderAssertion(ProviderKey(), provider, id, issuedAt),
                                         "Pilot " + id);
  }
  Credential GamesPlayer(const std::string& id) { return Asserted(Providers::GamesService, id); }
  // The key the stand-ins sign with, as the store has it: the data folder's file, or the one
  // an operator installed on the server.
  const crypto::Bytes& ProviderKey() {
    if (!key_) {
      if constexpr (std::is_same_v<Storage, database::testing::PostgresStorage>) {
        key_ = crypto::BytesFromHex(crypto::RandomHex(32));
        database::InstallProviderAssertionKey(this->storage_->Operator().get(), crypto::ToHex(*key_));
      } else {
        key_ = DataFolderProviderKey(this->storage_->Settings().dataDirectory);
      }
    }
    return *key_;
  }
  // A database client as the game's players have it, judged by the game's rules: the sign-in
  // role on the shared server, the service's verifier in the embedded file.
  database::Client& PlayerClient(SignInService& service) {
    database::DatabaseSettings settings = this->storage_->Settings();
    if constexpr (std::is_same_v<Storage, PostgresStorage>) {
      database::InstallDatabaseRules(this->storage_->Operator().get(), database::testing::GameDatabaseRules().dump());
      settings = this->storage_->PlayerSettings();
    } else {
      settings.rules = std::make_shared<const database::DatabaseRules>(
          database::DatabaseRules::Parse(database::testing::GameDatabaseRules()));
      settings.verifySession = service.Verifier();
    }
    return *this->clients_.emplace_back(
        std::make_unique<database::Client>(database::OpenBackend(settings), this->mainThread_));
  }
  // Whether the login logs in to the shared server now.
  bool LogsIn(const database::ServerLogin& login) {
    try {
      RawConnection(*this->storage_->PlayerSettings().connectionString, login);
      return true;
    } catch (const database::DatabaseError&) {
      return false;
    }
  }
  // Every row of the table reaches its expiry now, as time passing would make it.
  void Expire(const std::string& table) {
    if constexpr (std::is_same_v<Storage, PostgresStorage>) {
      database::RunStatement(this->storage_->Operator().get(),
                             ("UPDATE " + table + " SET expires_at = now() - interval '1 second'").c_str());
    } else {
      OnStore("UPDATE " + table + " SET expires_at = 0");
    }
  }
  void ExpireSessions() { Expire("signin_sessions"); }
  // Runs a statement on the store as its operator: the first column of its first row ("" for none).
  std::string OnStore(const std::string& sql) {
    if constexpr (std::is_same_v<Storage, PostgresStorage>) {
      const auto rows = database::RunStatement(this->storage_->Operator().get(), sql.c_str());
      return rows.Count() > 0 ? rows.Text(0, 0) : "";
    } else {
      sqlite3* db = nullptr;
      EXPECT_EQ(sqlite3_open(database::EmbeddedDatabaseFile(this->storage_->Settings().dataDirectory).c_str(), &db),
                SQLITE_OK);
      std::string first;
      const auto keepFirst = [](void* into, int, char** values, char**) {
        auto& text = *static_cast<std::string*>(into);
        if (text.empty() && values[0]) text = values[0];
        return 0;
      };
      EXPECT_EQ(sqlite3_exec(db, sql.c_str(), keepFirst, &first, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
      sqlite3_close(db);
      return first;
    }
  }
  void TearDown() override {
    services_.clear();
    ContractTest<Storage>::TearDown();
  }

  std::vector<std::unique_ptr<SignInService>> services_;
  std::optional<crypto::Bytes> key_;
};

}  // namespace engine::signin::testing
