/*
 * Wraps SQLite's C interface so that failures to prepare, step, open or execute come out as
 * DatabaseError, and one compiled statement can serve many uses. A use binds parameters by index
 * from 1, steps until Step returns false, and reads columns by index from 0 in between. The end of
 * a run clears the bindings, so the next use must bind its parameters anew.
 */
#include "engine/services/database/SqliteStatement.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace engine::database {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : db_(db) {
  // On failure SQLite leaves statement_ null, so nothing leaks although the destructor does not
  // run after a throw here.
  if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
    throw DatabaseError(std::string("cannot prepare database statement: ") + sqlite3_errmsg(db));
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::Bind(int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so callers may pass temporaries such as key +
  // '/'.
  sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, const std::string& bytes) {
  sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  return *this;
}

SqliteStatement& SqliteStatement::BindInteger(int index, long long value) {
  sqlite3_bind_int64(statement_, index, value);
  return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
  sqlite3_bind_null(statement_, index);
  return *this;
}

bool SqliteStatement::Step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  // Done on failure too, so the statement lets go of its locks and can be used again after the
  // exception.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  if (result != SQLITE_DONE) throw DatabaseError(std::string("database statement failed: ") + sqlite3_errmsg(db_));
  return false;
}

void SqliteStatement::Run() {
  while (Step()) {
  }
}

std::string SqliteStatement::Text(int column) const {
  // The pointer is null for NULL and for zero-length values, so both read as empty; IsNull tells
  // them apart.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

long long SqliteStatement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

sqlite3* OpenSqliteDatabase(const std::filesystem::path& file, const char* setup) {
  std::error_code ignored;
  // A folder that cannot be made shows up as a failed open below.
  std::filesystem::create_directories(file.parent_path(), ignored);
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const auto fail = [&](const std::string& what) {
    // Even a failed open usually yields a handle, and its message must be copied before the close
    // frees it.
    const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw DatabaseError("cannot " + what + " database file " + file.string() + ": " + reason);
  };
  if (opened != SQLITE_OK) fail("open");
  sqlite3_busy_timeout(db, 5000);
  const std::string statements = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;") + setup;
  // Another connection switching the file to WAL at the same moment answers "busy" at once.
  int result = SQLITE_BUSY;
  // 500 tries with 10 ms pauses wait about 5 seconds, besides SQLite's own busy timeout. Each try
  // runs the whole text again, so setup must be repeatable, as CREATE TABLE IF NOT EXISTS is.
  for (int attempt = 0; attempt < 500 && (result == SQLITE_BUSY || result == SQLITE_LOCKED); ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    result = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr);
  }
  if (result != SQLITE_OK) fail("set up");
  return db;
}

void ExecuteSql(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw DatabaseError("database statement failed: " + message);
  }
}

}  // namespace engine::database
