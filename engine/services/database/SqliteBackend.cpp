#include "engine/services/database/SqliteBackend.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "engine/services/database/DatabaseError.h"

namespace engine::database {
namespace {

enum StatementId { kSelectSubtree, kDeleteSubtree, kDeleteRow, kInsertRow, kDataVersion, kStatementCount };

// Keys at and below key: key itself, and the range ["key/", "key0"), "0" following "/".
constexpr const char* kSubtreeCondition = "key = ?1 OR (key >= ?2 AND key < ?3)";

}  // namespace

class SqliteBackend::Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
      throw DatabaseError(std::string("cannot prepare database statement: ") + sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, const std::string& text) {
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& BindSubtree(const std::string& key) { return Bind(1, key).Bind(2, key + '/').Bind(3, key + '0'); }

  // Steps to the next row; false when done.
  bool Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    if (result != SQLITE_DONE) throw DatabaseError(std::string("database statement failed: ") + sqlite3_errmsg(db_));
    return false;
  }
  void Run() {
    while (Step()) {
    }
  }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
  }
  long long Integer(int column) const { return sqlite3_column_int64(statement_, column); }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

SqliteBackend::SqliteBackend(std::filesystem::path file) : file_(std::move(file)) {}

SqliteBackend::~SqliteBackend() {
  statements_.clear();
  if (db_) sqlite3_close(db_);
}

sqlite3* SqliteBackend::Connection() {
  if (db_) return db_;
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const auto fail = [&](const std::string& what) {
    const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw DatabaseError("cannot " + what + " database file " + file_.string() + ": " + reason);
  };
  if (opened != SQLITE_OK) fail("open");
  sqlite3_busy_timeout(db, 5000);
  const char* setup =
      "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS nodes (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;";
  // Another connection switching the file to WAL at the same moment answers "busy" at once.
  int result = SQLITE_BUSY;
  for (int attempt = 0; attempt < 500 && (result == SQLITE_BUSY || result == SQLITE_LOCKED); ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    result = sqlite3_exec(db, setup, nullptr, nullptr, nullptr);
  }
  if (result != SQLITE_OK) fail("set up");
  db_ = db;
  statements_.resize(kStatementCount);
  TakeRemoteChanges();  // from here on, other connections' commits count as changes
  return db_;
}

SqliteBackend::Statement& SqliteBackend::Prepared(int id, const char* sql) {
  sqlite3* db = Connection();
  auto& statement = statements_[static_cast<std::size_t>(id)];
  if (!statement) statement = std::make_unique<Statement>(db, sql);
  return *statement;
}

void SqliteBackend::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(Connection(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw DatabaseError("database statement failed: " + message);
  }
}

std::vector<LeafRow> SqliteBackend::SelectSubtree(const std::string& key) {
  static const std::string sql = std::string("SELECT key, value FROM nodes WHERE ") + kSubtreeCondition;
  auto& select = Prepared(kSelectSubtree, sql.c_str()).BindSubtree(key);
  std::vector<LeafRow> rows;
  while (select.Step()) rows.push_back({select.Text(0), select.Text(1)});
  return rows;
}

void SqliteBackend::DeleteSubtree(const std::string& key) {
  static const std::string sql = std::string("DELETE FROM nodes WHERE ") + kSubtreeCondition;
  Prepared(kDeleteSubtree, sql.c_str()).BindSubtree(key).Run();
}

void SqliteBackend::DeleteRow(const std::string& key) {
  Prepared(kDeleteRow, "DELETE FROM nodes WHERE key = ?1").Bind(1, key).Run();
}

void SqliteBackend::InsertRow(const LeafRow& row) {
  Prepared(kInsertRow, "INSERT INTO nodes (key, value) VALUES (?1, ?2)").Bind(1, row.key).Bind(2, row.value).Run();
}

void SqliteBackend::WriteTransaction(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock first, so no other connection commits in between.
  Execute("BEGIN IMMEDIATE");
  try {
    work();
    Execute("COMMIT");
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Other connections see the change through the file's data version.
void SqliteBackend::AnnounceChange(const std::string& /*key*/) {}

std::vector<std::string> SqliteBackend::TakeRemoteChanges() {
  auto& version = Prepared(kDataVersion, "PRAGMA data_version");
  long long now = dataVersion_;
  while (version.Step()) now = version.Integer(0);
  const bool changed = dataVersion_ != -1 && now != dataVersion_;
  dataVersion_ = now;
  return changed ? std::vector<std::string>{""} : std::vector<std::string>{};
}

}  // namespace engine::database
