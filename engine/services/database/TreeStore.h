#pragma once
// The value tree over a backend's leaf rows: reads, atomic writes and compare-and-set.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/database/Backend.h"
#include "engine/services/database/Caller.h"
#include "engine/services/database/Json.h"
#include "engine/services/database/Path.h"

namespace engine::database {

struct Change {
  Path path;
  Json value;  // null removes the node
};

class TreeStore {
 public:
  explicit TreeStore(std::unique_ptr<Backend> backend);

  // The node at path in the database's shape; null when absent.
  Json Read(const Caller& caller, const Path& path);
  // Replaces each change's node, in order, all in one transaction.
  void Apply(const Caller& caller, const std::vector<Change>& changes);
  // Runs decide on the node's current value inside one atomic transaction; a value that
  // decide answers replaces the node. decide runs again when another writer got in first.
  using Decision = std::function<std::optional<Json>(const Json& current)>;
  void Transact(const Caller& caller, const Path& path, const Decision& decide);
  // Nodes that other clients changed since the last call (the root when unknown).
  std::vector<Path> TakeRemoteChanges();

 private:
  struct PreparedChange {
    Path path;
    std::vector<LeafRow> rows;
  };
  Json ReadRows(const Path& path);
  static std::vector<PreparedChange> Prepare(const std::vector<Change>& changes);
  void Write(const PreparedChange& change);
  // Writes the changes inside the current transaction; with in-process rules, the leaves they
  // change are judged for the caller afterwards (a refusal throws and so rolls everything back).
  void WriteJudged(const CallerIdentity& who, const std::vector<PreparedChange>& changes);
  std::map<std::string, std::string> RowsTouchedBy(const std::vector<PreparedChange>& changes);

  std::unique_ptr<Backend> backend_;
};

}  // namespace engine::database
