/*
 * Keeps the live bus in a static handle and maps each identifier to a shared, immutable list of
 * callbacks. Registering and removing build a new list and swap it in, while a post holds on to
 * the list it found, so listeners may change the bus during a post. An identifier can remain with
 * a null list after its last callback is removed; the next post drops it.
 */
#include "game/foundation/events/EventDispatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/debug/Debug.h"

namespace Observer {

using Morvix::Utility::Debug;

EventDispatcher& EventDispatcher::Instance() {
  if (EventDispatcher* live = s_instance.get()) return *live;
  engine::GameObject& object = engine::GameObject::Create();
  EventDispatcher& bus = object.AddComponent<EventDispatcher>();
  s_instance = &bus;
  object.SetName("Singleton - EventDispatcher");
  Debug::LogFormat("Create singleton : {0}", object.name());
  return bus;
}

bool EventDispatcher::HasInstance() { return s_instance != nullptr; }

void EventDispatcher::Awake() {
  EventDispatcher* live = s_instance.get();
  // A second bus destroys its own object and leaves the handle alone, so listeners stay with the
  // first.
  if (live && live != this) {
    Debug::LogFormat("An instance of EventDispatcher already exist : <{0}>, So destroy this instance : <{1}>!!",
                     live->gameObject().name(), gameObject().name());
    engine::Destroy(gameObject());
    return;
  }
  s_instance = this;
}

void EventDispatcher::OnDestroy() {
  // A rejected duplicate is destroyed too, and must not reset the handle of the live bus.
  if (s_instance.get() != this) return;
  ClearAllListener();
  s_instance.reset();
}

void EventDispatcher::Register(EventID eventID, const BusCallback& callback) {
  Debug::AssertFormat(!callback.empty(), "AddListener, event {0}, callback = null !!", eventID);
  Debug::Assert(eventID != EventID::None, "RegisterListener, event = None !!");
  // Indexing creates the entry even when the callback is empty, so the identifier becomes known
  // with a null list.
  Multicast& value = _listeners[eventID];
  if (callback.empty()) return;  // adding nothing leaves the value as it was
  auto next = value ? std::make_shared<std::vector<BusCallback>>(*value) : std::make_shared<std::vector<BusCallback>>();
  // Duplicates are kept: a callback registered twice runs twice per post and needs two removals.
  next->push_back(callback);
  value = std::move(next);
}

void EventDispatcher::Post(EventID eventID, const void* payload) {
  auto it = _listeners.find(eventID);
  if (it == _listeners.end()) {
    Debug::LogFormat("No listeners for this event : {0}", eventID);
    return;
  }
  // Copying the shared pointer keeps this list alive even if a listener removes the entry or
  // clears the map.
  const Multicast snapshot = it->second;
  if (!snapshot) {
    Debug::LogFormat("PostEvent {0}, but no listener remain, Remove this key", eventID);
    _listeners.erase(it);
    return;
  }
  // Only the snapshot and the caller's payload are used from here: a callback may even
  // end the bus.
  for (const BusCallback& callback : *snapshot) callback(payload);
}

void EventDispatcher::Remove(EventID eventID, const BusCallback& callback) {
  auto it = _listeners.find(eventID);
  if (it == _listeners.end()) {
    Debug::LogWarning("RemoveListener, not found key : " + ToString(eventID));
    return;
  }
  if (!it->second) return;
  const std::vector<BusCallback>& old = *it->second;
  auto last = std::find(old.rbegin(), old.rend(), callback);
  if (last == old.rend()) return;
  auto next = std::make_shared<std::vector<BusCallback>>(old);
  // Turns the reverse position into a forward index. With [A, B, A, C] and A to remove, the search
  // stops at the second A; its distance to rend is 3, so index 2 is erased and [A, B, C] remains.
  next->erase(next->begin() + (std::distance(last, old.rend()) - 1));
  // An emptied list is stored as null, the form that Post tests for, and the key stays until then.
  it->second = next->empty() ? nullptr : Multicast(std::move(next));
}

void EventDispatcher::RemoveListener(EventID eventID) {
  if (_listeners.erase(eventID) == 0) Debug::LogWarning("RemoveListener, not found key : " + ToString(eventID));
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }

}  // namespace Observer
