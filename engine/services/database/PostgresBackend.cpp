#include "engine/services/database/PostgresBackend.h"

#include <libpq-fe.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <thread>

#include "engine/services/database/DatabaseError.h"

namespace engine::database {
namespace {

constexpr int kMaxAttempts = 50;

}  // namespace

PostgresBackend::PostgresBackend(std::string connection) : db_(std::move(connection)) {}

PostgresBackend::~PostgresBackend() = default;

pg_conn* PostgresBackend::Connection() {
  // A connection the server ended while it idled (its idle timeout, a sign-in making room) is
  // found before a request runs on it: the first read takes the server's farewell, the second
  // meets the closed socket. Never inside a transaction, whose statements must not move to a new
  // connection.
  if (db_.get() && PQtransactionStatus(db_.get()) == PQTRANS_IDLE && PQconsumeInput(db_.get()))
    PQconsumeInput(db_.get());
  if (db_.Up()) return db_.get();
  // Notifications sent while the connection was down are lost.
  if (db_.get()) missedChanges_ = true;
  db_.Open();
  // A new connection has proven nobody yet.
  boundToken_.clear();
  try {
    Run("LISTEN realtime_nodes_changed");
  } catch (...) {
    db_.Close();
    throw;
  }
  return db_.get();
}

PostgresRows PostgresBackend::Run(const char* sql, std::initializer_list<const std::string*> parameters) {
  // Never reconnects here: a statement of a transaction must not run on a new connection.
  return RunStatement(db_.get(), sql, parameters);
}

// The server, not this client, decides who the connection is: the connection logs in as the
// caller's account's own role, and the token is checked by signin_bind, which records the
// binding where the role cannot write. Bound again on every new connection.
CallerIdentity PostgresBackend::VerifyCaller(const Caller& caller) {
  // Another account's role takes a new connection: the notices still unread on the old one are lost.
  const bool held = db_.get() != nullptr;
  if (db_.UseLogin(caller.login) && held) missedChanges_ = true;
  Connection();
  if (caller.sessionToken == boundToken_) return {ProvenUserId(caller, boundUser_), {}};
  boundToken_.clear();
  if (caller.sessionToken.empty()) {
    if (!caller.login.role.empty()) Run("SELECT signin_unbind()");
    return {ProvenUserId(caller, std::nullopt), {}};
  }
  std::optional<std::string> owner;
  try {
    owner = Run("SELECT signin_bind($1)", {&caller.sessionToken}).Text(0, 0);
  } catch (const PostgresError& refused) {
    if (refused.state() != "28000") throw;
  }
  const std::string proven = ProvenUserId(caller, owner);
  boundToken_ = caller.sessionToken;
  boundUser_ = proven;
  return {proven, {}};
}

std::vector<LeafRow> PostgresBackend::SelectSubtree(const std::string& key) {
  const std::string below = key + '/';
  const std::string after = key + '0';  // "0" follows "/"
  Connection();
  const auto result = Run("SELECT key, value FROM realtime_select($1, $2, $3)", {&key, &below, &after});
  std::vector<LeafRow> rows;
  rows.reserve(static_cast<std::size_t>(result.Count()));
  for (int i = 0; i < result.Count(); ++i) rows.push_back({result.Text(i, 0), result.Text(i, 1)});
  return rows;
}

std::optional<std::string> PostgresBackend::SelectRow(const std::string& key) {
  static const std::string none = "0";  // "0" sorts after "/", so nothing below is in range
  Connection();
  const auto result = Run("SELECT value FROM realtime_select($1, $2, $2)", {&key, &none});
  if (result.Count() == 0) return std::nullopt;
  return result.Text(0, 0);
}

void PostgresBackend::DeleteSubtree(const std::string& key) {
  const std::string below = key + '/';
  const std::string after = key + '0';
  Run("SELECT realtime_delete($1, $2, $3)", {&key, &below, &after});
}

void PostgresBackend::DeleteRow(const std::string& key) {
  static const std::string none = "0";  // "0" sorts after "/", so nothing below is in range
  Run("SELECT realtime_delete($1, $2, $2)", {&key, &none});
}

void PostgresBackend::InsertRow(const LeafRow& row) { Run("SELECT realtime_insert($1, $2)", {&row.key, &row.value}); }

void PostgresBackend::WriteTransaction(const std::function<void()>& work) {
  std::minstd_rand random(std::random_device{}());
  for (int attempt = 1;; ++attempt) {
    Connection();
    // One snapshot for the work's reads; a leaf another writer changed since fails the write as a
    // conflict (run again). The server judges counted limits under its own locks.
    Run("BEGIN ISOLATION LEVEL REPEATABLE READ");
    try {
      work();
      Run("COMMIT");
      return;
    } catch (const PostgresError& error) {
      PQclear(PQexec(db_.get(), "ROLLBACK"));
      if (!error.IsConflict()) throw;
      if (attempt == kMaxAttempts) throw DatabaseError("database write kept conflicting with other writers");
      // Back off a little, more each time, so the competing writers spread out.
      std::this_thread::sleep_for(std::chrono::microseconds(random() % (500u * static_cast<unsigned>(attempt))));
    } catch (...) {
      if (db_.get()) PQclear(PQexec(db_.get(), "ROLLBACK"));
      throw;
    }
  }
}

// The server sends the notice, and drops it rather than fail the write while its notice queue is
// crowded: a notice is only a hint.
void PostgresBackend::AnnounceChange(const std::string& key) { Run("SELECT realtime_announce($1)", {&key}); }

std::vector<std::string> PostgresBackend::TakeRemoteChanges() {
  std::vector<std::string> keys;
  if (missedChanges_) keys.emplace_back();
  missedChanges_ = false;
  if (!db_.Up()) return keys;
  pg_conn* db = db_.get();
  PQconsumeInput(db);
  const int self = PQbackendPID(db);
  while (PGnotify* notice = PQnotifies(db)) {
    if (notice->be_pid != self) keys.emplace_back(notice->extra);
    PQfreemem(notice);
  }
  return keys;
}

}  // namespace engine::database
