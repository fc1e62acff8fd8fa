/*
 * Holds at most one libpq connection and replaces it when it is found down. Open closes the old
 * one before it tries again, so a failed try leaves db_ null and the next call starts afresh.
 */
#include "engine/services/database/SharedServerConnection.h"

#include <libpq-fe.h>

#include <utility>

#include "engine/services/database/PostgresSchema.h"

namespace engine::database {

SharedServerConnection::SharedServerConnection(std::string connection) : connection_(std::move(connection)) {}

SharedServerConnection::~SharedServerConnection() { Close(); }

bool SharedServerConnection::Up() const { return db_ && PQstatus(db_) == CONNECTION_OK; }

pg_conn* SharedServerConnection::Open() {
  if (Up()) return db_;
  Close();
  try {
    db_ = ConnectToSharedServer(connection_, login_);
  } catch (const std::exception& failed) {
    unreachable_.Say(std::string("realtime database: ") + failed.what());
    throw;
  }
  unreachable_.Clear();
  return db_;
}

bool SharedServerConnection::UseLogin(const ServerLogin& login) {
  const bool newRole = login.role != login_.role;
  // Stored even when the role is the same, so that the next Open uses the new secret.
  login_ = login;
  if (newRole) Close();
  return newRole;
}

void SharedServerConnection::Close() {
  if (db_) PQfinish(db_);
  db_ = nullptr;
}

}  // namespace engine::database
