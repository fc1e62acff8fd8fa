#pragma once
// The client's synced paths: the last known value of each, and the listeners on it.
// Not thread-safe; the client guards it. Events come out as calls for the main thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/services/database/Json.h"
#include "engine/services/database/Path.h"
#include "engine/services/database/QueryParams.h"
#include "engine/services/database/Snapshot.h"

namespace engine::database {

using ListenerId = std::uint64_t;
using SnapshotHandler = std::function<void(const Snapshot&)>;
enum class EventKind { Value, ChildAdded, ChildChanged, ChildRemoved };
// Calls to make on the main thread, in order.
using Events = std::vector<std::function<void()>>;

class WatchSet {
 public:
  // Both answer true when the path's value is not known yet and must be read.
  bool KeepSynced(const Path& path, bool synced);
  bool AddListener(ListenerId id, const Path& path, QueryParams query, EventKind kind, SnapshotHandler handler,
                   Events& events);
  // A removed listener is not called again, not even for events already handed out.
  void RemoveListener(ListenerId id);

  // The known value at path, from the nearest synced path above or at it.
  std::optional<Json> Cached(const Path& path) const;
  // The synced paths that a change at any of changed affects.
  std::vector<Path> Affected(const std::vector<Path>& changed) const;
  // Takes the value just read at a synced path and hands out the events it causes.
  void Update(const Path& path, const Json& value, Events& events);
  bool Empty() const { return watches_.empty(); }

 private:
  struct Listener {
    ListenerId id;
    QueryParams query;
    EventKind kind;
    SnapshotHandler handler;
    std::shared_ptr<std::atomic<bool>> alive;
    std::optional<Json> answered;  // the query's answer last handed out
  };
  struct Watch {
    bool synced = false;
    std::optional<Json> value;
    std::vector<Listener> listeners;
  };
  static void Notify(const Path& path, const Json& value, Listener& listener, Events& events);
  void DropIfUnused(const Path& path);

  std::map<Path, Watch> watches_;
  std::map<ListenerId, Path> listenerPaths_;
};

}  // namespace engine::database
