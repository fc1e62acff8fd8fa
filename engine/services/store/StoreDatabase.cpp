#include "engine/services/store/StoreDatabase.h"

#include <sqlite3.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/services/store/DurableFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

fs::path WithSuffix(const fs::path& path, const std::string& suffix) { return fs::path(path.string() + suffix); }

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// Keeps the damaged file aside with its journal files, which would otherwise be replayed
// into the fresh file. Empty when there is no file or it cannot be moved.
std::optional<fs::path> MoveAside(const fs::path& path) {
  const auto aside = DurableFile::KeepAside(path);
  if (!aside) return std::nullopt;
  std::error_code error;
  for (const std::string suffix : {"-wal", "-shm"}) {
    if (Exists(WithSuffix(path, suffix))) fs::rename(WithSuffix(path, suffix), WithSuffix(*aside, suffix), error);
  }
  return aside;
}

}  // namespace

void StoreDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void StoreDatabase::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

StoreDatabase::StoreDatabase() = default;
StoreDatabase::~StoreDatabase() = default;

StoreValues StoreDatabase::Open(const fs::path& path) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  std::string problem;
  if (auto values = TryOpen(path, problem)) return std::move(*values);
  Close();
  if (const auto kept = MoveAside(path)) {
    Log::Error("Device store \"" + path.string() + "\" cannot be used (" + problem + "); kept it as \"" +
               kept->string() + "\" and started a fresh store");
    if (auto values = TryOpen(path, problem)) return std::move(*values);
    Close();
  }
  Log::Error("Device store \"" + path.string() + "\" cannot be opened (" + problem +
             "); this run's values are kept in memory only");
  return {};
}

std::optional<StoreValues> StoreDatabase::TryOpen(const fs::path& path, std::string& problem) {
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(db);  // a handle comes back even from a failed open
  if (opened != SQLITE_OK) {
    problem = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
    return std::nullopt;
  }
  // WAL with normal syncing: a commit survives the process dying; a checkpoint
  // makes it survive power loss too.
  if (!Execute("PRAGMA journal_mode=WAL", problem) || !Execute("PRAGMA synchronous=NORMAL", problem)) {
    return std::nullopt;
  }
  const Statement check = Prepare("PRAGMA quick_check", problem);
  if (!check) return std::nullopt;
  if (sqlite3_step(check.get()) != SQLITE_ROW) {
    problem = sqlite3_errmsg(db);
    return std::nullopt;
  }
  const std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  if (verdict != "ok") {
    problem = "integrity check: " + verdict;
    return std::nullopt;
  }
  if (!Execute(kSchema, problem)) return std::nullopt;
  upsert_ = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                    problem);
  erase_ = Prepare("DELETE FROM prefs WHERE key = ?1", problem);
  eraseAll_ = Prepare("DELETE FROM prefs", problem);
  begin_ = Prepare("BEGIN IMMEDIATE", problem);
  commit_ = Prepare("COMMIT", problem);
  rollback_ = Prepare("ROLLBACK", problem);
  if (!upsert_ || !erase_ || !eraseAll_ || !begin_ || !commit_ || !rollback_) return std::nullopt;
  return LoadAll(problem);
}

std::optional<StoreValues> StoreDatabase::LoadAll(std::string& problem) {
  const Statement select = Prepare("SELECT key, value FROM prefs", problem);
  if (!select) return std::nullopt;
  StoreValues values;
  int skipped = 0;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = select.get();
    // The text first, then its length: that is the order SQLite asks for.
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    std::string key(keyText != nullptr ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(row, 1);
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
          ++skipped;
        } else {
          values.emplace(std::move(key), static_cast<std::int32_t>(value));
        }
        break;
      }
      case SQLITE_FLOAT:
        values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(row, 1)));
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        values.emplace(std::move(key), std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1))));
        break;
      }
      default:
        ++skipped;
    }
  }
  if (step != SQLITE_DONE) {
    problem = sqlite3_errmsg(db_.get());
    return std::nullopt;
  }
  if (skipped > 0) {
    Log::Warning("Device store: skipped " + std::to_string(skipped) + " stored values that are no int, float or text");
  }
  return values;
}

std::optional<std::string> StoreDatabase::Commit(const StoreChanges& changes) {
  if (!db_) return "no store file is open";
  std::string problem;
  // One statement is a transaction of its own; more are applied all together or not at all.
  const bool grouped = changes.keys.size() + (changes.deleteAll ? 1 : 0) > 1;
  if (grouped && !Run(begin_.get(), problem)) return problem;
  bool written = !changes.deleteAll || Run(eraseAll_.get(), problem);
  for (auto it = changes.keys.begin(); written && it != changes.keys.end(); ++it) {
    written = Write(it->first, it->second, problem);
  }
  if (!grouped) return written ? std::nullopt : std::optional(problem);
  if (written && Run(commit_.get(), problem)) return std::nullopt;
  std::string ignored;
  Run(rollback_.get(), ignored);
  return problem;
}

bool StoreDatabase::Write(const std::string& key, const std::optional<StoreValue>& value, std::string& problem) {
  sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (value) {
    if (const auto* number = std::get_if<std::int32_t>(&*value)) {
      sqlite3_bind_int(statement, 2, *number);
    } else if (const auto* real = std::get_if<float>(&*value)) {
      sqlite3_bind_double(statement, 2, *real);
    } else {
      const auto& text = std::get<std::string>(*value);
      sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
  }
  return Run(statement, problem);
}

void StoreDatabase::Checkpoint() {
  if (!db_) return;
  const int result = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (result != SQLITE_OK) Log::Warning(std::string("Device store: checkpoint failed: ") + sqlite3_errmsg(db_.get()));
}

StoreDatabase::Statement StoreDatabase::Prepare(const char* sql, std::string& problem) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) problem = sqlite3_errmsg(db_.get());
  return Statement(statement);
}

bool StoreDatabase::Execute(const char* sql, std::string& problem) {
  if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  problem = sqlite3_errmsg(db_.get());
  return false;
}

bool StoreDatabase::Run(sqlite3_stmt* statement, std::string& problem) {
  const int result = sqlite3_step(statement);
  sqlite3_reset(statement);
  if (result == SQLITE_DONE || result == SQLITE_ROW) return true;
  problem = sqlite3_errmsg(db_.get());
  return false;
}

void StoreDatabase::Close() {
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  upsert_.reset();
  erase_.reset();
  eraseAll_.reset();
  db_.reset();
}

}  // namespace engine
