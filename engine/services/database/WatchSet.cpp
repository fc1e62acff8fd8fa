/*
 * Keeps one watch per path, with the last value read and its listeners, and turns new values into
 * handler calls. Affected names the watches to read again after a change; Update stores a value
 * read and has Notify compare each listener's query answer with its previous one. Handlers are not
 * run here: the calls are appended to events for the caller to run. A watch stays while it is
 * synced or has listeners, and listenerPaths_ leads from a listener's id to its watch.
 */
#include "engine/services/database/WatchSet.h"

#include <unordered_map>

#include "engine/services/database/JsonTree.h"

namespace engine::database {
namespace {

// Holds pointers, not copies, so node must outlive the map.
std::unordered_map<std::string, const Json*> ChildrenByKey(const Json& node) {
  std::unordered_map<std::string, const Json*> children;
  ForEachChild(node, [&](const std::string& key, const Json& child) { children.emplace(key, &child); });
  return children;
}

void Call(const std::shared_ptr<std::atomic<bool>>& alive, const SnapshotHandler& handler, Snapshot snapshot,
          Events& events) {
  // The call carries its own handler and shares the alive flag, so it can outlast the listener;
  // the flag is read when the call runs, not when it is queued.
  events.push_back([alive, handler, snapshot = std::move(snapshot)] {
    if (*alive) handler(snapshot);
  });
}

}  // namespace

bool WatchSet::KeepSynced(const Path& path, bool synced) {
  if (!synced) {
    // Looked up with find, since [] would create a watch for an unknown path.
    if (const auto it = watches_.find(path); it != watches_.end()) it->second.synced = false;
    DropIfUnused(path);
    return false;
  }
  auto& watch = watches_[path];
  watch.synced = true;
  return !watch.value;
}

bool WatchSet::AddListener(ListenerId id, const Path& path, QueryParams query, EventKind kind, SnapshotHandler handler,
                           Events& events) {
  auto& watch = watches_[path];
  auto& listener = watch.listeners.emplace_back(Listener{id, std::move(query), kind, std::move(handler),
                                                         std::make_shared<std::atomic<bool>>(true), std::nullopt});
  listenerPaths_[id] = path;
  if (!watch.value) return true;
  // A known value answers the new listener without a read: a Value listener gets one call, a
  // ChildAdded listener one per child in its query's answer, the other kinds none.
  Notify(path, *watch.value, listener, events);
  return false;
}

void WatchSet::RemoveListener(ListenerId id) {
  const auto found = listenerPaths_.find(id);
  if (found == listenerPaths_.end()) return;
  // A copy, because the erase below destroys the original.
  const Path path = found->second;
  listenerPaths_.erase(found);
  auto& listeners = watches_[path].listeners;
  std::erase_if(listeners, [&](const Listener& listener) {
    if (listener.id != id) return false;
    *listener.alive = false;
    return true;
  });
  DropIfUnused(path);
}

void WatchSet::DropIfUnused(const Path& path) {
  const auto it = watches_.find(path);
  if (it != watches_.end() && !it->second.synced && it->second.listeners.empty()) watches_.erase(it);
}

std::optional<Json> WatchSet::Cached(const Path& path) const {
  // For a/b/c this tries a/b/c, a/b, a and the root, passing over watches whose first value has
  // not arrived.
  for (Path above = path;; above = above.Parent()) {
    if (const auto it = watches_.find(above); it != watches_.end() && it->second.value) {
      return ChildAt(*it->second.value, above.RelativeNames(path));
    }
    if (above.IsRoot()) return std::nullopt;
  }
}

std::vector<Path> WatchSet::Affected(const std::vector<Path>& changed) const {
  std::vector<Path> affected;
  for (const auto& [path, watch] : watches_) {
    for (const auto& change : changed) {
      if (path.Overlaps(change)) {
        affected.push_back(path);
        // One overlap is enough; going on could list the path twice.
        break;
      }
    }
  }
  return affected;
}

void WatchSet::Update(const Path& path, const Json& value, Events& events) {
  const auto it = watches_.find(path);
  // The watch may have been dropped while its value was being read.
  if (it == watches_.end()) return;
  it->second.value = value;
  // Like kinds together, removals first, so a listener set sees an entry leave before another enters.
  for (const EventKind kind :
       {EventKind::ChildRemoved, EventKind::ChildAdded, EventKind::ChildChanged, EventKind::Value}) {
    for (auto& listener : it->second.listeners) {
      if (listener.kind == kind) Notify(path, value, listener, events);
    }
  }
}

void WatchSet::Notify(const Path& path, const Json& value, Listener& listener, Events& events) {
  Json answer = RunQuery(value, listener.query);
  // answered is unset before the first answer, so even a null first answer reaches a Value
  // listener.
  if (listener.answered && *listener.answered == answer) return;
  if (listener.kind == EventKind::Value) {
    Call(listener.alive, listener.handler, Snapshot(path.Key(), answer), events);
  } else {
    // Children are compared within the query's answer, not the whole node. From {a:1, b:2} to
    // {b:3, c:4}, ChildRemoved gets a with its old value 1, ChildAdded gets c, and ChildChanged
    // gets b with 3.
    const Json before = listener.answered.value_or(Json());
    const auto old = ChildrenByKey(before);
    const auto now = ChildrenByKey(answer);
    if (listener.kind == EventKind::ChildRemoved) {
      ForEachChild(before, [&](const std::string& key, const Json& child) {
        if (!now.contains(key)) Call(listener.alive, listener.handler, Snapshot(key, child), events);
      });
    }
    ForEachChild(answer, [&](const std::string& key, const Json& child) {
      const auto previous = old.find(key);
      const bool added = previous == old.end();
      if ((listener.kind == EventKind::ChildAdded && added) ||
          (listener.kind == EventKind::ChildChanged && !added && *previous->second != child)) {
        Call(listener.alive, listener.handler, Snapshot(key, child), events);
      }
    });
  }
  listener.answered = std::move(answer);
}

}  // namespace engine::database
