/*
 * Judges a database file through a read-only SQLite connection and moves it away only when the
 * verdict is damage. The verdict comes either from an error code while opening or checking, or
 * from the text that the quick check returns. Any other failure counts as no verdict, so the file
 * stays in place. The connection is closed before the move starts.
 */
#include "engine/services/database/EmbeddedFileCheck.h"

#include <sqlite3.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/services/store/DurableFile.h"

namespace engine::database {
namespace {

bool IsDamage(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

// What is wrong with the file when it is damaged; none when it is sound or cannot be judged
// (busy, locked, missing, unreadable).
std::optional<std::string> Damage(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  // Read-only: closing it neither replays nor removes the journal, which stays with the file.
  const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  std::optional<std::string> damage;
  if (opened != SQLITE_OK) {
    if (IsDamage(opened)) damage = sqlite3_errstr(opened);
    // A failed open can still leave a handle to release; closing a null one does nothing.
    sqlite3_close(db);
    return damage;
  }
  // Another connection may hold a lock for a moment. If it outlasts five seconds the step fails as
  // busy, which is not damage.
  sqlite3_busy_timeout(db, 5000);
  sqlite3_stmt* check = nullptr;
  int result = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (result == SQLITE_OK) result = sqlite3_step(check);
  // Only the first row is read: it is "ok" or the first problem found.
  if (result == SQLITE_ROW) {
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    if (verdict && std::string(verdict) != "ok") damage = std::string("failed its check: ") + verdict;
  } else if (IsDamage(sqlite3_extended_errcode(db) & 0xff)) {
    // The message belongs to the connection, so it is copied before the statement and the
    // connection go away.
    damage = sqlite3_errmsg(db);
  }
  // The statement goes first, since sqlite3_close refuses a connection that still has one.
  sqlite3_finalize(check);
  sqlite3_close(db);
  return damage;
}

}  // namespace

std::optional<std::filesystem::path> KeepDamagedEmbeddedFileAside(const std::filesystem::path& file) {
  std::error_code error;
  // The error_code overload turns a failed lookup into false instead of an exception.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const std::optional<std::string> damage = Damage(file);
  if (!damage) return std::nullopt;
  const std::string quoted = "\"" + file.string() + "\"";
  const std::optional<std::filesystem::path> kept = DurableFile::KeepDatabaseAside(file);
  if (!kept) {
    Log::Error("realtime database: " + quoted + " is damaged (" + *damage +
               ") and cannot be moved aside; online data on this device cannot be used this run");
    return std::nullopt;
  }
  Log::Error("realtime database: " + quoted + " is damaged (" + *damage + "); kept it as \"" + kept->string() +
             "\" and started a fresh one: the accounts and online data of this device begin anew");
  return kept;
}

}  // namespace engine::database
