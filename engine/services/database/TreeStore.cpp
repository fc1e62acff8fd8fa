#include "engine/services/database/TreeStore.h"


namespace engine::database {

TreeStore::TreeStore(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

// Every request first has the storage prove who made it; the per-path rules that judge
// the verified id come with the online rules.
Json TreeStore::Read(const Caller& caller, const Path& path) {
  backend_->VerifyCaller(caller);
  return ReadRows(path);
}

Json TreeStore::ReadRows(const Path& path) { return BuildTree(path, backend_->SelectSubtree(path.StorageKey())); }

std::vector<TreeStore::PreparedChange> TreeStore::Prepare(const std::vector<Change>& changes) {
  std::vector<PreparedChange> prepared;
  prepared.reserve(changes.size());
  for (const auto& change : changes) prepared.push_back({change.path, Flatten(change.path, change.value)});
  return prepared;
}

void TreeStore::Write(const PreparedChange& change) {
  const std::string key = change.path.StorageKey();
  backend_->DeleteSubtree(key);
  // A leaf on the way down becomes an object holding the new node.
  for (Path ancestor = change.path; !ancestor.IsRoot();) {
    ancestor = ancestor.Parent();
    backend_->DeleteRow(ancestor.StorageKey());
  }
  for (const auto& row : change.rows) backend_->InsertRow(row);
  backend_->AnnounceChange(key);
}

void TreeStore::Apply(const Caller& caller, const std::vector<Change>& changes) {
  backend_->VerifyCaller(caller);
  const auto prepared = Prepare(changes);
  backend_->WriteTransaction([&] {
    for (const auto& change : prepared) Write(change);
  });
}

void TreeStore::Transact(const Caller& caller, const Path& path, const Decision& decide) {
  backend_->VerifyCaller(caller);
  backend_->WriteTransaction([&] {
    if (const auto value = decide(ReadRows(path))) Write({path, Flatten(path, *value)});
  });
}

std::vector<Path> TreeStore::TakeRemoteChanges() {
  std::vector<Path> paths;
  for (const auto& key : backend_->TakeRemoteChanges()) paths.emplace_back(key);
  return paths;
}

}  // namespace engine::database
