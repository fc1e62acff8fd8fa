#pragma once
// The global event bus: one per scene, made on first use in the active scene and ended
// with it, listeners and all. Each EventID maps to a list of callbacks; a post runs them
// at once, inside the post, in registration order, with the post's payload.
//
// A post walks the list as it stood when the post began: callbacks added or removed by a
// listener during the post change later posts only. Posts may nest. A callback that
// throws stops the rest of that post; the error reaches the poster. Main thread only.
//
// Game code goes through EventDispatcherExtension (EventDispatcherExtension.h).
#include <any>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/events/EventCallback.h"
#include "game/foundation/events/EventID.h"

namespace Observer {

class EventDispatcher : public engine::Component {
 public:
  // The live bus, made (on an object "Singleton - EventDispatcher") when there is none.
  static EventDispatcher& Instance();
  static bool HasInstance();

  void RegisterListener(EventID eventID, const EventCallback& callback);
  void PostEvent(EventID eventID, const std::any& param = {});
  // Takes out the callback's last occurrence; the identifier stays, also with no callback left.
  void RemoveListener(EventID eventID, const EventCallback& callback);
  // Takes out the identifier with all its callbacks.
  void RemoveListener(EventID eventID);
  void ClearAllListener();

  void Awake() override;
  void OnDestroy() override;

 private:
  // Lists are never changed in place, so a post can walk the one it took. An empty
  // pointer is the empty value: the identifier is known but has no callback.
  using Multicast = std::shared_ptr<const std::vector<EventCallback>>;

  static inline engine::Ref<EventDispatcher> s_instance;
  std::unordered_map<EventID, Multicast> _listeners;
};

}  // namespace Observer
