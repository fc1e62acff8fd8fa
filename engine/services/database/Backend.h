#pragma once
// The storage under the tree: one table of leaf rows (see JsonTree.h), kept by SQLite on
// the device or by a shared PostgreSQL server. Calls come from the client's worker thread
// only and throw DatabaseError when the storage fails.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/database/Caller.h"
#include "engine/services/database/DatabaseRules.h"
#include "engine/services/database/JsonTree.h"

namespace engine::database {

class Backend {
 public:
  virtual ~Backend() = default;

  // The account that the caller's session token proves; an empty user id for a caller that
  // is not signed in. Throws DatabaseError when the token does not prove the claimed id.
  // Called before each request, outside any transaction.
  virtual CallerIdentity VerifyCaller(const Caller& caller) = 0;

  // The rows whose key is key or starts with key + "/".
  virtual std::vector<LeafRow> SelectSubtree(const std::string& key) = 0;
  // The row whose key is key, none when absent.
  virtual std::optional<std::string> SelectRow(const std::string& key) = 0;
  virtual void DeleteSubtree(const std::string& key) = 0;
  virtual void DeleteRow(const std::string& key) = 0;
  virtual void InsertRow(const LeafRow& row) = 0;

  // Runs work as one atomic transaction, safe against writers in other clients and
  // processes. work may be run again after a conflict, so it must start afresh each time.
  virtual void WriteTransaction(const std::function<void()>& work) = 0;
  // Inside a write transaction: tells other clients that the subtree at key changes.
  virtual void AnnounceChange(const std::string& key) = 0;
  // Storage keys that other clients changed since the last call; "" means anything may have.
  virtual std::vector<std::string> TakeRemoteChanges() = 0;

  // The rules the tree store applies in-process to each request; none where the storage
  // judges requests itself (the shared server) or trusts every caller (an operator's file).
  virtual const DatabaseRules* InProcessRules() const { return nullptr; }
};

}  // namespace engine::database
