#pragma once
// A client's connection to the shared server, held between requests: opened on first use and
// opened anew once it is lost. Shared by the database backend and the sign-in directory.
// A server that cannot be reached is said at the first failure, then counted until it answers.
#include <string>

#include "engine/core/RepeatedLog.h"
#include "engine/services/database/Caller.h"

struct pg_conn;

namespace engine::database {

class SharedServerConnection {
 public:
  // connection: a libpq connection string ("host=... dbname=..." or "postgresql://...").
  explicit SharedServerConnection(std::string connection);
  ~SharedServerConnection();
  SharedServerConnection(const SharedServerConnection&) = delete;
  SharedServerConnection& operator=(const SharedServerConnection&) = delete;

  // The connection held, none before the first Open and after a failed one; it may be down.
  pg_conn* get() const { return db_; }
  // A connection is held and up.
  bool Up() const;
  // The connection held while it is up; otherwise the held one is closed and a new one
  // opened (ConnectToSharedServer) with the login in use. Throws DatabaseError, holding none,
  // when that fails.
  pg_conn* Open();
  void Close();
  // The login the next connections open with (none: the connection string's own role). A
  // new role closes the connection held and answers true; a new secret of the same role
  // keeps it.
  bool UseLogin(const ServerLogin& login);

 private:
  std::string connection_;
  ServerLogin login_;
  pg_conn* db_ = nullptr;
  RepeatedLog unreachable_{LogLevel::Error};
};

}  // namespace engine::database
