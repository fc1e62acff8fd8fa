/*
 * Turns values into leaf rows and back: a read builds a tree from a subtree's rows, a write
 * flattens its value and replaces the rows. Apply and Transact both end in WriteJudged, inside a
 * backend transaction. With in-process rules it writes first and judges afterwards, so that the
 * rules can read the tree as it would become.
 */
#include "engine/services/database/TreeStore.h"

namespace engine::database {

TreeStore::TreeStore(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

// Every request first has the storage prove who made it; the rules then judge the verified
// caller (in-process for the embedded storage, in the server for the shared one).
Json TreeStore::Read(const Caller& caller, const Path& path) {
  const CallerIdentity who = backend_->VerifyCaller(caller);
  if (const DatabaseRules* rules = backend_->InProcessRules()) rules->CheckRead(who, path);
  return ReadRows(path);
}

Json TreeStore::ReadRows(const Path& path) { return BuildTree(path, backend_->SelectSubtree(path.StorageKey())); }

std::vector<TreeStore::PreparedChange> TreeStore::Prepare(const std::vector<Change>& changes) {
  std::vector<PreparedChange> prepared;
  prepared.reserve(changes.size());
  for (const auto& change : changes) prepared.push_back({change.path, Flatten(change.path, change.value)});
  return prepared;
}

// Clears all that could clash with the new rows: the node's subtree and, for a/b/c, leaves at a/b,
// a and the root. A change without rows is thus a plain delete.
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

// Maps the keys that the changes delete or insert to their stored values; an empty string marks a
// key to be written that has no row now. insert keeps the first entry, so the marker does not
// replace a value selected before it.
std::map<std::string, std::string> TreeStore::RowsTouchedBy(const std::vector<PreparedChange>& changes) {
  std::map<std::string, std::string> rows;
  for (const auto& change : changes) {
    for (auto& row : backend_->SelectSubtree(change.path.StorageKey())) rows.insert({row.key, row.value});
    for (Path ancestor = change.path; !ancestor.IsRoot();) {
      ancestor = ancestor.Parent();
      if (auto value = backend_->SelectRow(ancestor.StorageKey())) rows.insert({ancestor.StorageKey(), *value});
    }
    for (const auto& row : change.rows) rows.insert({row.key, std::string()});
  }
  return rows;
}

void TreeStore::WriteJudged(const CallerIdentity& who, const std::vector<PreparedChange>& changes) {
  const DatabaseRules* rules = backend_->InProcessRules();
  if (!rules) {
    for (const auto& change : changes) Write(change);
    return;
  }
  const auto before = RowsTouchedBy(changes);
  for (const auto& change : changes) Write(change);
  const auto after = RowsTouchedBy(changes);
  std::vector<LeafChange> leaves;
  // before also names the keys about to be inserted, so walking it alone covers added, changed and
  // removed leaves. Writing 2 over 1 gives old 1 and current 2; a key missing or empty in after
  // gives current null.
  for (const auto& [key, was] : before) {
    const auto now = after.find(key);
    const Json old = was.empty() ? Json() : Json::parse(was);
    const Json current = now == after.end() || now->second.empty() ? Json() : Json::parse(now->second);
    leaves.push_back({Path(key), old, current});
  }
  const auto readAfter = [this](const Path& path) { return ReadRows(path); };
  rules->CheckWrite(who, leaves, readAfter);
  // These deletes follow the check, so they are not judged themselves, but they share the
  // transaction.
  for (const Path& room : rules->LeftRooms(leaves, readAfter)) Write({room, {}});
}

void TreeStore::Apply(const Caller& caller, const std::vector<Change>& changes) {
  const CallerIdentity who = backend_->VerifyCaller(caller);
  // Flattened before the transaction starts, which keeps the time spent holding the write lock
  // short.
  const auto prepared = Prepare(changes);
  backend_->WriteTransaction([&] { WriteJudged(who, prepared); });
}

void TreeStore::Transact(const Caller& caller, const Path& path, const Decision& decide) {
  const CallerIdentity who = backend_->VerifyCaller(caller);
  backend_->WriteTransaction([&] {
    // decide is shown the current value, so the caller needs the right to read it as well as to
    // write.
    if (const DatabaseRules* rules = backend_->InProcessRules()) rules->CheckRead(who, path);
    // Read and write share the transaction, so the decision rests on the value being replaced. No
    // answer leaves the node as it is, while a JSON null removes it.
    if (const auto value = decide(ReadRows(path))) WriteJudged(who, {{path, Flatten(path, *value)}});
  });
}

std::vector<Path> TreeStore::TakeRemoteChanges() {
  std::vector<Path> paths;
  for (const auto& key : backend_->TakeRemoteChanges()) paths.emplace_back(key);
  return paths;
}

}  // namespace engine::database
