/*
 * Pairs a node's name with a value tree behind a shared pointer, so copying a snapshot shares the
 * tree, while Children and Child give their new snapshots trees of their own.
 */
#include "engine/services/database/Snapshot.h"

#include "engine/services/database/JsonTree.h"
#include "engine/services/database/Path.h"

namespace engine::database {

// Stores a JSON null, not an empty pointer, so the accessors can dereference value_ unchecked.
Snapshot::Snapshot() : Snapshot(std::string(), nullptr) {}

Snapshot::Snapshot(std::string key, Json value)
    : key_(std::move(key)), value_(std::make_shared<const Json>(std::move(value))) {}

bool Snapshot::Exists() const { return !value_->is_null(); }

const std::string& Snapshot::Key() const { return key_; }

const Json& Snapshot::Value() const { return *value_; }

std::string Snapshot::RawJson() const { return value_->dump(); }

std::vector<Snapshot> Snapshot::Children() const {
  std::vector<Snapshot> children;
  ForEachChild(*value_, [&](const std::string& key, const Json& child) { children.emplace_back(key, child); });
  return children;
}

Snapshot Snapshot::Child(std::string_view path) const {
  const Path relative(path);
  // The copy keeps this node's own name and shares its tree.
  if (relative.IsRoot()) return *this;
  return Snapshot(relative.Key(), ChildAt(*value_, relative.Names()));
}

}  // namespace engine::database
