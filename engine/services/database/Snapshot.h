#pragma once
// The client's picture of one node after a read or an event.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/database/Json.h"

namespace engine::database {

class Snapshot {
 public:
  Snapshot();  // a node without value
  Snapshot(std::string key, Json value);

  // False for a node that holds nothing.
  bool Exists() const;
  // The node's name; empty for the root.
  const std::string& Key() const;
  // The value tree; null when the node does not exist.
  const Json& Value() const;
  // The value as compact JSON text ("null" when the node does not exist).
  std::string RawJson() const;
  // The children in order (key order, or the query's order for a query answer).
  std::vector<Snapshot> Children() const;
  // The node at a "/"-separated path below this one.
  Snapshot Child(std::string_view path) const;

 private:
  std::string key_;
  std::shared_ptr<const Json> value_;
};

}  // namespace engine::database
