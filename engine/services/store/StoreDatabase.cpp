#include "engine/services/store/StoreDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <limits>

#include "engine/core/Log.h"
#include "engine/services/store/DurableFile.h"
#include "engine/services/store/StoreJournal.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// How long an open waits for another connection (one replaying a journal left by a crash)
// and, later, how long a write waits before it is kept for the next try: short, since the
// frame waits with it.
constexpr int kOpenWaitMilliseconds = 5000;
constexpr int kWriteWaitMilliseconds = 50;
// Less room than this left on the disk: it is full, whatever SQLite's message says.
constexpr std::uintmax_t kFullDiskBytes = 64 * 1024;

fs::path WithSuffix(const fs::path& path, const std::string& suffix) { return fs::path(path.string() + suffix); }

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool JournalHoldsChanges(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(WithSuffix(path, "-wal"), error);
  return !error && size > 0;
}

// Something that cannot be a store file sits in its place (a folder, a link that loops).
bool NotAFile(const fs::path& path) {
  if (!Exists(path)) return false;
  std::error_code error;
  const fs::file_type type = fs::status(path, error).type();
  return type != fs::file_type::regular && type != fs::file_type::not_found;
}

// The damage SQLite reports of the file itself, as opposed to what surrounds it (space,
// rights, locks, the disk).
bool IsDamage(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The file as an SQLite URI opened as immutable: read as it is, without locks or journal.
std::string ImmutableUri(const fs::path& path) {
  std::string uri = "file:";
  for (const unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return uri + "?immutable=1";
}

// A store file emptied or missing while its journal still holds saved changes: SQLite would
// delete such a journal without a word, since it cannot be replayed into no file.
std::optional<std::string> OrphanedJournal(const fs::path& path) {
  if (!JournalHoldsChanges(path)) return std::nullopt;
  std::error_code error;
  if (!Exists(path)) return "it is missing, but its journal holds saved changes";
  if (fs::is_regular_file(path, error) && fs::file_size(path, error) == 0 && !error) {
    return "it is empty, but its journal holds saved changes";
  }
  return std::nullopt;
}

// Keeps the journal of an emptied or missing store aside with its index, so that a fresh store
// can start (an empty file opens as one); false, with nothing moved, when the journal cannot be.
bool KeepOrphanedJournal(const fs::path& path, const std::string& problem) {
  const std::optional<fs::path> journal = DurableFile::KeepAside(WithSuffix(path, "-wal"));
  if (!journal) return false;
  DurableFile::KeepAside(WithSuffix(path, "-shm"));  // its index, which counts the kept frames
  Log::Error("Device store \"" + path.string() + "\" cannot be used (" + problem +
             " that cannot be replayed without it); kept the journal as \"" + journal->string() +
             "\" and started a fresh store");
  return true;
}

// Says what a damaged journal lost, keeping a copy of it for whoever wants to look; SQLite
// then replays what it can of the journal itself.
void ReportLostChanges(const fs::path& path) {
  const std::optional<std::string> damage = StoreJournal::LostChanges(path);
  if (!damage) return;
  const fs::path journal = WithSuffix(path, "-wal");
  const std::optional<fs::path> copy = JournalHoldsChanges(path) ? DurableFile::KeepCopy(journal) : std::nullopt;
  Log::Error("Device store: its journal \"" + journal.string() + "\" is damaged (" + *damage +
             "): the changes saved last are lost" + (copy ? "; a copy is kept as \"" + copy->string() + "\"" : ""));
}

}  // namespace

void StoreDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void StoreDatabase::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

StoreDatabase::StoreDatabase() = default;
StoreDatabase::~StoreDatabase() = default;

StoreValues StoreDatabase::Open(const fs::path& path) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  notSaving_.reset();
  if (const std::optional<std::string> orphaned = OrphanedJournal(path)) {
    if (!KeepOrphanedJournal(path, *orphaned)) {
      return NotSaving(path, *orphaned + ", and the journal cannot be moved aside", std::nullopt);
    }
  }
  ReportLostChanges(path);
  Failure failure;
  if (auto values = TryOpen(path, failure)) {
    if (sqlite3_db_readonly(db_.get(), "main") != 1) return std::move(*values);
    return NotSaving(path, "the file is read-only", std::move(values));
  }
  Close();
  if (!failure.damaged) return NotSaving(path, failure.problem, ReadOnly(path, failure));
  if (const auto kept = DurableFile::KeepDatabaseAside(path)) {
    Log::Error("Device store \"" + path.string() + "\" cannot be used (" + failure.problem + "); kept it as \"" +
               kept->string() + "\" and started a fresh store");
    if (auto values = TryOpen(path, failure)) return std::move(*values);
    Close();
  }
  return NotSaving(path, failure.problem, std::nullopt);
}

StoreValues StoreDatabase::NotSaving(const fs::path& path, std::string problem, std::optional<StoreValues> values) {
  Close();
  std::error_code error;
  if (const auto space = fs::space(path.parent_path(), error); !error && space.available < kFullDiskBytes) {
    problem += "; the disk holding it is full";  // SQLite often says only "disk I/O error"
  }
  notSaving_ = "\"" + path.string() + "\": " + problem;
  if (values) {
    Log::Error("Device store \"" + path.string() + "\" cannot be written (" + problem +
               "): its values are read and left as they are, but this run's changes are kept in memory only and will "
               "not be saved");
    return std::move(*values);
  }
  Log::Error("Device store \"" + path.string() + "\" cannot be opened (" + problem +
             "): any file there is left as it is, and this run starts without stored values; its changes are kept in "
             "memory only and will not be saved");
  return {};
}

bool StoreDatabase::Connect(const std::string& name, int flags, Failure& failure) {
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  db_.reset(db);  // a handle comes back even from a failed open
  if (opened != SQLITE_OK) {
    failure.problem = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
    failure.damaged = IsDamage(opened);
    return false;
  }
  sqlite3_busy_timeout(db, kOpenWaitMilliseconds);
  return true;
}

std::optional<StoreValues> StoreDatabase::TryOpen(const fs::path& path, Failure& failure) {
  if (NotAFile(path)) {
    failure = {"it is not a file", true};
    return std::nullopt;
  }
  if (!Connect(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, failure)) return std::nullopt;
  // WAL with normal syncing: a commit survives the process dying; a checkpoint
  // makes it survive power loss too.
  if (!Execute("PRAGMA journal_mode=WAL", failure) || !Execute("PRAGMA synchronous=NORMAL", failure)) {
    return std::nullopt;
  }
  if (!Check(failure)) return std::nullopt;
  if (sqlite3_db_readonly(db_.get(), "main") != 1 && !Execute(kSchema, failure)) return std::nullopt;
  upsert_ = Prepare(
      "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value", failure);
  erase_ = Prepare("DELETE FROM prefs WHERE key = ?1", failure);
  eraseAll_ = Prepare("DELETE FROM prefs", failure);
  begin_ = Prepare("BEGIN IMMEDIATE", failure);
  commit_ = Prepare("COMMIT", failure);
  rollback_ = Prepare("ROLLBACK", failure);
  if (!upsert_ || !erase_ || !eraseAll_ || !begin_ || !commit_ || !rollback_) return std::nullopt;
  auto values = LoadAll(failure);
  if (!values) return std::nullopt;
  // Taking the write lock once tells a file that reads but cannot be written (its journal's
  // index read-only) now rather than at the first save.
  if (sqlite3_db_readonly(db_.get(), "main") != 1) {
    if (!Run(begin_.get(), failure.problem) || !Run(commit_.get(), failure.problem)) return std::nullopt;
  }
  sqlite3_busy_timeout(db_.get(), kWriteWaitMilliseconds);
  return values;
}

bool StoreDatabase::Check(Failure& failure) {
  // The statement ends here, and the read it began with it.
  const Statement check = Prepare("PRAGMA quick_check", failure);
  if (!check) return false;
  if (sqlite3_step(check.get()) != SQLITE_ROW) return Fail(failure);
  const std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  if (verdict == "ok") return true;
  failure = {"integrity check: " + verdict, true};
  return false;
}

std::optional<StoreValues> StoreDatabase::ReadOnly(const fs::path& path, Failure& failure) {
  if (NotAFile(path) || !Exists(path)) return std::nullopt;
  // Through SQLite's locks first, so the journal's latest changes are read too; as the file
  // stands when the folder does not let even a reader make its lock files.
  Failure ignored;
  if (Connect(path.string(), SQLITE_OPEN_READONLY, ignored)) {
    if (auto values = LoadAll(ignored)) return Close(), values;
  }
  Close();
  if (JournalHoldsChanges(path)) failure.problem += "; its journal's latest changes cannot be read";
  if (Connect(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, ignored)) {
    if (auto values = LoadAll(ignored)) return Close(), values;
  }
  Close();
  return std::nullopt;
}

std::optional<StoreValues> StoreDatabase::LoadAll(Failure& failure) {
  const Statement select = Prepare("SELECT key, value FROM prefs", failure);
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
      case SQLITE_FLOAT: values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(row, 1))); break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        values.emplace(std::move(key), std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1))));
        break;
      }
      default: ++skipped;
    }
  }
  if (step != SQLITE_DONE) return Fail(failure), std::nullopt;
  if (skipped > 0) {
    Log::Warning("Device store: skipped " + std::to_string(skipped) + " stored values that are no int, float or text");
  }
  return values;
}

std::optional<std::string> StoreDatabase::Commit(const StoreChanges& changes) {
  if (notSaving_) return *notSaving_;
  if (!db_) return "no store file is open";
  std::optional<std::string> problem = Apply(changes);
  // The disk may be full of this store's own journal (it grows until it is folded in): once it
  // is folded into the file, the journal's room is written over from its start again.
  if (problem && (lastFailure_ & 0xff) == SQLITE_FULL && FoldJournal() == SQLITE_OK) problem = Apply(changes);
  return problem;
}

std::optional<std::string> StoreDatabase::Apply(const StoreChanges& changes) {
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
  const int failure = lastFailure_;
  std::string ignored;
  Run(rollback_.get(), ignored);
  lastFailure_ = failure;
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
  if (FoldJournal() != SQLITE_OK)
    Log::Warning(std::string("Device store: checkpoint failed: ") + sqlite3_errmsg(db_.get()));
}

int StoreDatabase::FoldJournal() {
  return sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void StoreDatabase::WaitLongForOthers() {
  if (db_) sqlite3_busy_timeout(db_.get(), kOpenWaitMilliseconds);
}

bool StoreDatabase::Fail(Failure& failure) {
  failure.problem = sqlite3_errmsg(db_.get());
  failure.damaged = IsDamage(sqlite3_extended_errcode(db_.get()));
  return false;
}

StoreDatabase::Statement StoreDatabase::Prepare(const char* sql, Failure& failure) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail(failure);
  return Statement(statement);
}

bool StoreDatabase::Execute(const char* sql, Failure& failure) {
  return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK || Fail(failure);
}

bool StoreDatabase::Run(sqlite3_stmt* statement, std::string& problem) {
  const int result = sqlite3_step(statement);
  sqlite3_reset(statement);
  if (result == SQLITE_DONE || result == SQLITE_ROW) return true;
  lastFailure_ = sqlite3_extended_errcode(db_.get());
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
