#pragma once
// One prepared SQLite statement: bind, step through the rows, read the columns. Shared by
// the embedded database backend and the embedded sign-in directory. Failures throw
// DatabaseError with SQLite's reason.
#include <filesystem>
#include <string>

#include "engine/services/database/DatabaseError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::database {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Texts and blobs alike: SQLite compares blobs by their bytes.
  SqliteStatement& Bind(int index, const std::string& text);
  SqliteStatement& BindBlob(int index, const std::string& bytes);
  SqliteStatement& BindNull(int index);
  SqliteStatement& BindInteger(int index, long long value);

  // Steps to the next row; false when done (the statement is then reset for the next use).
  bool Step();
  void Run();
  std::string Text(int column) const;
  long long Integer(int column) const;
  bool IsNull(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// Opens (or creates) the file and its folder in WAL mode with full syncs, and runs the
// setup statements; throws DatabaseError naming the file and the reason.
sqlite3* OpenSqliteDatabase(const std::filesystem::path& file, const char* setup);

// Runs one or more statements without parameters.
void ExecuteSql(sqlite3* db, const char* sql);

}  // namespace engine::database
