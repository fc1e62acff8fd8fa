/*
 * Sends one statement with its parameters as text and turns libpq's answer into rows or an
 * exception. RunStatement hands the result to a PostgresRows, which owns it from then on, and a
 * refusal leaves as a PostgresError whose SQLSTATE lets IsConflict tell the caller whether running
 * again makes sense.
 */
#include "engine/services/database/PostgresStatement.h"

#include <libpq-fe.h>

#include <vector>

#include "engine/core/IntLength.h"

namespace engine::database {

bool PostgresError::IsConflict() const {
  return state_ == "40001" || state_ == "40P01" || state_ == "23505" || state_ == "55P03";
}

PostgresRows::PostgresRows(pg_result* result) : result_(result, PQclear) {}

int PostgresRows::Count() const { return PQntuples(result_.get()); }

// A NULL comes back as an empty string here, so ask IsNull where the two must be told apart.
std::string PostgresRows::Text(int row, int column) const {
  return std::string(PQgetvalue(result_.get(), row, column),
                     static_cast<std::size_t>(PQgetlength(result_.get(), row, column)));
}

bool PostgresRows::IsNull(int row, int column) const { return PQgetisnull(result_.get(), row, column) != 0; }

PostgresRows RunStatement(pg_conn* db, const char* sql, std::initializer_list<const std::string*> parameters) {
  if (!db || PQstatus(db) != CONNECTION_OK) throw DatabaseError("lost the connection to the database server");
  std::vector<const char*> values;
  std::vector<int> lengths;
  for (const auto* parameter : parameters) {
    values.push_back(parameter->c_str());
    lengths.push_back(IntLength(parameter->size(), "a database value"));
  }
  pg_result* result = PQexecParams(db, sql, IntLength(values.size(), "a statement's parameter list"), nullptr,
                                   values.data(), lengths.data(), nullptr, 0);
  // Owned before the status is looked at, so the throw below clears the result too.
  PostgresRows rows(result);
  const auto status = PQresultStatus(result);
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return rows;
  // Null when the failure carries no server code, as when the connection drops midway; the empty
  // state then never counts as a conflict.
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  throw PostgresError(std::string("database statement failed: ") + PQerrorMessage(db), state ? state : "");
}

}  // namespace engine::database
