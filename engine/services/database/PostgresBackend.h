#pragma once
// The shared backend: the tree's rows in a PostgreSQL table, for many players at once.
// Writes run as repeatable-read transactions and are retried when another client's write
// conflicts; every write notifies the other clients' listeners. Connects on first use
// and again after the connection is lost; a request that cannot connect faults. The rows
// are reached through the server functions of PostgresSchema.h, so the connection may be
// the players' role, and each connection proves its caller's session to the server.
#include <string>

#include "engine/services/database/Backend.h"
#include "engine/services/database/PostgresStatement.h"
#include "engine/services/database/SharedServerConnection.h"

struct pg_conn;
struct pg_result;

namespace engine::database {

class PostgresBackend final : public Backend {
 public:
  // connection: a libpq connection string ("host=... dbname=..." or "postgresql://...").
  explicit PostgresBackend(std::string connection);
  ~PostgresBackend() override;

  // The server judges requests itself (by signin_bound_uid), so only the user id is given.
  CallerIdentity VerifyCaller(const Caller& caller) override;
  std::vector<LeafRow> SelectSubtree(const std::string& key) override;
  std::optional<std::string> SelectRow(const std::string& key) override;
  void DeleteSubtree(const std::string& key) override;
  void DeleteRow(const std::string& key) override;
  void InsertRow(const LeafRow& row) override;
  void WriteTransaction(const std::function<void()>& work) override;
  void AnnounceChange(const std::string& key) override;
  std::vector<std::string> TakeRemoteChanges() override;

 private:
  pg_conn* Connection();
  PostgresRows Run(const char* sql, std::initializer_list<const std::string*> parameters = {});

  SharedServerConnection db_;
  bool missedChanges_ = false;
  std::string boundToken_;  // the session this connection has proven, empty for none
  std::string boundUser_;
};

}  // namespace engine::database
