#pragma once
// Handles on nodes and queries of a Client. Cheap to copy; the client must outlive them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services/database/Json.h"
#include "engine/services/database/Path.h"
#include "engine/services/database/QueryParams.h"
#include "engine/services/database/Snapshot.h"
#include "engine/services/database/Task.h"
#include "engine/services/database/WatchSet.h"

namespace engine::database {

class Client;

// A plain value as the game writes it: a bool, a number or a text.
using PlainValue = std::variant<bool, std::int64_t, double, std::string>;

enum class TransactionOutcome { Commit, Abort };
// Runs on the client's worker, first on the synced copy of the node (null when none),
// then again on the node's current value until it commits or aborts. It sees the node's
// value (null when absent) and, to commit, leaves the new value in it.
using TransactionHandler = std::function<TransactionOutcome(Json& value)>;

struct TransactionResult {
  bool committed = false;
  Snapshot snapshot;  // the node as committed, or as last seen when aborted
};

class Query {
 public:
  const Path& GetPath() const { return path_; }

  Query OrderByChild(std::string_view childPath) const;
  Query OrderByKey() const;
  Query OrderByValue() const;
  // Bounds by the order's value; among equal values, by key from (start) or up to (end) key.
  Query StartAt(const Json& value, std::optional<std::string> key = std::nullopt) const;
  Query EndAt(const Json& value, std::optional<std::string> key = std::nullopt) const;
  Query EqualTo(const Json& value, std::optional<std::string> key = std::nullopt) const;
  Query LimitToFirst(std::size_t count) const;
  Query LimitToLast(std::size_t count) const;

  // A missing node answers a snapshot that does not exist, not a fault.
  Task<Snapshot> Get() const;
  // Keeps the client's copy of the path current, for offline reads and transactions.
  void KeepSynced(bool synced) const;

  // Each handler first hears the current state (value; every child as added), then changes.
  ListenerId OnValue(SnapshotHandler handler) const;
  ListenerId OnChildAdded(SnapshotHandler handler) const;
  ListenerId OnChildChanged(SnapshotHandler handler) const;
  ListenerId OnChildRemoved(SnapshotHandler handler) const;

 protected:
  Query(Client& client, Path path, QueryParams params);
  Query With(const std::function<void(QueryParams&)>& change) const;
  ListenerId Listen(EventKind kind, SnapshotHandler handler) const;

  Client* client_;
  Path path_;
  QueryParams params_;
};

class Reference : public Query {
 public:
  Reference Child(std::string_view path) const;
  Reference Parent() const;
  const std::string& Key() const { return path_.Key(); }
  // A child under a new time-ordered unique key (nothing is written yet).
  Reference Push() const;

  // Replace the node (and everything below it).
  Task<void> SetRawJson(std::string json) const;
  Task<void> SetValue(PlainValue value) const;
  // Each member of children (keyed by a path relative to this node) replaces its node;
  // the other children stay. All changes apply at once.
  Task<void> UpdateChildren(const Json& children) const;
  Task<void> Remove() const;
  Task<TransactionResult> RunTransaction(TransactionHandler handler) const;

 private:
  friend class Client;
  Reference(Client& client, Path path);
};

}  // namespace engine::database
