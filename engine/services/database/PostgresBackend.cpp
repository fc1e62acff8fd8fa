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
// Notification payloads are limited to 8000 bytes; a longer key is announced as "anything".
constexpr std::size_t kMaxAnnouncedKey = 7900;

// Another transaction got in the way; running again will do.
class WriteConflict : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

bool IsConflict(const char* state) {
  // serialization failure, deadlock, and a key inserted by a concurrent writer
  return state && (std::strcmp(state, "40001") == 0 || std::strcmp(state, "40P01") == 0 ||
                   std::strcmp(state, "23505") == 0);
}

void IgnoreNotice(void*, const char*) {}

}  // namespace

class PostgresBackend::Result {
 public:
  explicit Result(pg_result* result) : result_(result, PQclear) {}
  pg_result* Get() const { return result_.get(); }
  int Rows() const { return PQntuples(result_.get()); }
  std::string Text(int row, int column) const {
    return std::string(PQgetvalue(result_.get(), row, column),
                       static_cast<std::size_t>(PQgetlength(result_.get(), row, column)));
  }

 private:
  std::unique_ptr<pg_result, void (*)(pg_result*)> result_;
};

PostgresBackend::PostgresBackend(std::string connection) : connection_(std::move(connection)) {}

PostgresBackend::~PostgresBackend() {
  if (db_) PQfinish(db_);
}

pg_conn* PostgresBackend::Connection() {
  if (db_ && PQstatus(db_) == CONNECTION_OK) return db_;
  if (db_) {
    // Notifications sent while the connection was down are lost.
    missedChanges_ = true;
    PQfinish(db_);
  }
  db_ = PQconnectdb(connection_.c_str());
  if (PQstatus(db_) != CONNECTION_OK) {
    const std::string reason = PQerrorMessage(db_);
    PQfinish(db_);
    db_ = nullptr;
    throw DatabaseError("cannot connect to the database server: " + reason);
  }
  PQsetNoticeProcessor(db_, IgnoreNotice, nullptr);
  try {
    // Two clients starting at once must not both create the table.
    Run("BEGIN");
    Run("SELECT pg_advisory_xact_lock(7131904)");
    Run("CREATE TABLE IF NOT EXISTS realtime_nodes (key text COLLATE \"C\" PRIMARY KEY, value text NOT NULL)");
    Run("COMMIT");
    Run("LISTEN realtime_nodes_changed");
  } catch (...) {
    PQfinish(db_);
    db_ = nullptr;
    throw;
  }
  return db_;
}

PostgresBackend::Result PostgresBackend::Run(const char* sql, std::initializer_list<const std::string*> parameters) {
  // Never reconnects here: a statement of a transaction must not run on a new connection.
  pg_conn* db = db_;
  if (!db || PQstatus(db) != CONNECTION_OK) throw DatabaseError("lost the connection to the database server");
  std::vector<const char*> values;
  std::vector<int> lengths;
  for (const auto* parameter : parameters) {
    values.push_back(parameter->c_str());
    lengths.push_back(static_cast<int>(parameter->size()));
  }
  Result result(PQexecParams(db, sql, static_cast<int>(values.size()), nullptr, values.data(), lengths.data(),
                             nullptr, 0));
  const auto status = PQresultStatus(result.Get());
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
  const char* state = PQresultErrorField(result.Get(), PG_DIAG_SQLSTATE);
  const std::string message = std::string("database statement failed: ") + PQerrorMessage(db);
  if (IsConflict(state)) throw WriteConflict(message);
  throw DatabaseError(message);
}

std::vector<LeafRow> PostgresBackend::SelectSubtree(const std::string& key) {
  const std::string below = key + '/';
  const std::string after = key + '0';  // "0" follows "/"
  Connection();
  const auto result =
      Run("SELECT key, value FROM realtime_nodes WHERE key = $1 OR (key >= $2 AND key < $3)", {&key, &below, &after});
  std::vector<LeafRow> rows;
  rows.reserve(static_cast<std::size_t>(result.Rows()));
  for (int i = 0; i < result.Rows(); ++i) rows.push_back({result.Text(i, 0), result.Text(i, 1)});
  return rows;
}

void PostgresBackend::DeleteSubtree(const std::string& key) {
  const std::string below = key + '/';
  const std::string after = key + '0';
  Run("DELETE FROM realtime_nodes WHERE key = $1 OR (key >= $2 AND key < $3)", {&key, &below, &after});
}

void PostgresBackend::DeleteRow(const std::string& key) {
  Run("DELETE FROM realtime_nodes WHERE key = $1", {&key});
}

void PostgresBackend::InsertRow(const LeafRow& row) {
  Run("INSERT INTO realtime_nodes (key, value) VALUES ($1, $2)", {&row.key, &row.value});
}

void PostgresBackend::WriteTransaction(const std::function<void()>& work) {
  std::minstd_rand random(std::random_device{}());
  for (int attempt = 1;; ++attempt) {
    Connection();
    Run("BEGIN ISOLATION LEVEL SERIALIZABLE");
    try {
      work();
      Run("COMMIT");
      return;
    } catch (const WriteConflict&) {
      PQclear(PQexec(db_, "ROLLBACK"));
      if (attempt == kMaxAttempts) throw DatabaseError("database write kept conflicting with other writers");
      // Back off a little, more each time, so the competing writers spread out.
      std::this_thread::sleep_for(std::chrono::microseconds(random() % (500u * static_cast<unsigned>(attempt))));
    } catch (...) {
      if (db_) PQclear(PQexec(db_, "ROLLBACK"));
      throw;
    }
  }
}

void PostgresBackend::AnnounceChange(const std::string& key) {
  static const std::string channel = "realtime_nodes_changed";
  const std::string announced = key.size() > kMaxAnnouncedKey ? std::string() : key;
  Run("SELECT pg_notify($1, $2)", {&channel, &announced});
}

std::vector<std::string> PostgresBackend::TakeRemoteChanges() {
  std::vector<std::string> keys;
  if (missedChanges_) keys.emplace_back();
  missedChanges_ = false;
  if (!db_ || PQstatus(db_) != CONNECTION_OK) return keys;
  PQconsumeInput(db_);
  const int self = PQbackendPID(db_);
  while (PGnotify* notice = PQnotifies(db_)) {
    if (notice->be_pid != self) keys.emplace_back(notice->extra);
    PQfreemem(notice);
  }
  return keys;
}

}  // namespace engine::database
