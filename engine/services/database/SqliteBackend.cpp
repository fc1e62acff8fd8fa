/*
 * Stores the tree as one row per leaf in an SQLite table keyed by path. Each row method gets its
 * statement from Prepared, which opens the file through Connection when needed, then binds the
 * parameters and steps to the end, so the statement is ready for the next call. WriteTransaction
 * wraps a series of such calls on the same connection. Commits by other connections are noticed by
 * comparing SQLite's data version with the last one seen.
 */
#include "engine/services/database/SqliteBackend.h"

#include <sqlite3.h>

#include "engine/services/database/DatabaseError.h"
#include "engine/services/database/SqliteStatement.h"

namespace engine::database {
namespace {

enum StatementId { kSelectSubtree, kSelectRow, kDeleteSubtree, kDeleteRow, kInsertRow, kDataVersion, kStatementCount };

// Keys at and below key: key itself, and the range ["key/", "key0"), "0" following "/".
constexpr const char* kSubtreeCondition = "key = ?1 OR (key >= ?2 AND key < ?3)";

// For "a/b" the bounds are "a/b/" and "a/b0": "a/b/c" lies between them, while the siblings
// "a/b-x" and "a/bc" fall before and after.
SqliteStatement& BindSubtree(SqliteStatement& statement, const std::string& key) {
  return statement.Bind(1, key).Bind(2, key + '/').Bind(3, key + '0');
}

}  // namespace

SqliteBackend::SqliteBackend(std::filesystem::path file, SessionVerifier verifier,
                             std::shared_ptr<const DatabaseRules> rules)
    : file_(std::move(file)), verifier_(std::move(verifier)), rules_(std::move(rules)) {}

SqliteBackend::~SqliteBackend() {
  // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
  // ones.
  statements_.clear();
  if (db_) sqlite3_close(db_);
}

sqlite3* SqliteBackend::Connection() {
  if (db_) return db_;
  // If this throws, db_ stays null and the next request tries to open the file again.
  db_ = OpenSqliteDatabase(
      file_, "CREATE TABLE IF NOT EXISTS nodes (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;");
  // db_ and the slots must be in place before TakeRemoteChanges, which comes back here through
  // Prepared; with db_ still null it would recurse.
  statements_.resize(kStatementCount);
  TakeRemoteChanges();  // from here on, other connections' commits count as changes
  return db_;
}

// Compiles sql on the first call for an id and ignores it afterwards, so an id must keep to one
// text.
SqliteStatement& SqliteBackend::Prepared(int id, const char* sql) {
  sqlite3* db = Connection();
  auto& statement = statements_[static_cast<std::size_t>(id)];
  if (!statement) statement = std::make_unique<SqliteStatement>(db, sql);
  return *statement;
}

void SqliteBackend::Execute(const char* sql) { ExecuteSql(Connection(), sql); }

CallerIdentity SqliteBackend::VerifyCaller(const Caller& caller) {
  if (caller.sessionToken.empty() || !verifier_) return {ProvenUserId(caller, std::nullopt), {}};
  std::optional<CallerIdentity> owner = verifier_(caller.sessionToken);
  const std::string proven = ProvenUserId(caller, owner ? std::optional(owner->userId) : std::nullopt);
  return {proven, std::move(owner->providerIds)};
}

std::vector<LeafRow> SqliteBackend::SelectSubtree(const std::string& key) {
  static const std::string sql = std::string("SELECT key, value FROM nodes WHERE ") + kSubtreeCondition;
  auto& select = BindSubtree(Prepared(kSelectSubtree, sql.c_str()), key);
  std::vector<LeafRow> rows;
  while (select.Step()) rows.push_back({select.Text(0), select.Text(1)});
  return rows;
}

std::optional<std::string> SqliteBackend::SelectRow(const std::string& key) {
  // The primary key allows one row at most, but the loop runs on to the end because that last Step
  // resets the statement.
  auto& select = Prepared(kSelectRow, "SELECT value FROM nodes WHERE key = ?1").Bind(1, key);
  std::optional<std::string> value;
  while (select.Step()) value = select.Text(0);
  return value;
}

void SqliteBackend::DeleteSubtree(const std::string& key) {
  static const std::string sql = std::string("DELETE FROM nodes WHERE ") + kSubtreeCondition;
  BindSubtree(Prepared(kDeleteSubtree, sql.c_str()), key).Run();
}

void SqliteBackend::DeleteRow(const std::string& key) {
  Prepared(kDeleteRow, "DELETE FROM nodes WHERE key = ?1").Bind(1, key).Run();
}

void SqliteBackend::InsertRow(const LeafRow& row) {
  // A plain INSERT fails on a key that is already there, so the old row must be deleted first.
  Prepared(kInsertRow, "INSERT INTO nodes (key, value) VALUES (?1, ?2)").Bind(1, row.key).Bind(2, row.value).Run();
}

void SqliteBackend::WriteTransaction(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock first, so no other connection commits in between.
  Execute("BEGIN IMMEDIATE");
  try {
    work();
    Execute("COMMIT");
  } catch (...) {
    // Called directly with its result ignored, so a failed rollback cannot replace the exception
    // being passed on.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Other connections see the change through the file's data version.
void SqliteBackend::AnnounceChange(const std::string& /*key*/) {}

// Own commits leave the data version alone. The first call only records it; later, 5 becoming 7
// gives a single "" entry, and the next call gives none until the version moves again.
std::vector<std::string> SqliteBackend::TakeRemoteChanges() {
  auto& version = Prepared(kDataVersion, "PRAGMA data_version");
  long long now = dataVersion_;
  while (version.Step()) now = version.Integer(0);
  const bool changed = dataVersion_ != -1 && now != dataVersion_;
  dataVersion_ = now;
  return changed ? std::vector<std::string>{""} : std::vector<std::string>{};
}

}  // namespace engine::database
