#pragma once
// One statement on a PostgreSQL connection, with text parameters, and its rows. Shared by
// the database backend and the sign-in directory, which talk to the same server.
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/services/database/DatabaseError.h"

struct pg_conn;
struct pg_result;

namespace engine::database {

// A statement the server refused, with the server's error code (SQLSTATE).
class PostgresError : public DatabaseError {
 public:
  PostgresError(const std::string& message, std::string state) : DatabaseError(message), state_(std::move(state)) {}
  const std::string& state() const { return state_; }
  // Another transaction got in the way (serialization failure, deadlock, a key inserted
  // by a concurrent writer, a lock the server's judgement waited on too long): running
  // again will do.
  bool IsConflict() const;

 private:
  std::string state_;
};

class PostgresRows {
 public:
  explicit PostgresRows(pg_result* result);
  int Count() const;
  std::string Text(int row, int column) const;
  bool IsNull(int row, int column) const;

 private:
  std::unique_ptr<pg_result, void (*)(pg_result*)> result_;
};

// Runs sql with the parameters ($1, $2, ...) on an open connection. Throws PostgresError
// when the server refuses it, DatabaseError when the connection is gone. The parameters'
// values never appear in the error text.
PostgresRows RunStatement(pg_conn* db, const char* sql, std::initializer_list<const std::string*> parameters = {});

}  // namespace engine::database
