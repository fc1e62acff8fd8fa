#pragma once
// The global event bus: one per scene, made on first use in the active scene and ended
// with it, listeners and all. Each EventID maps to a list of callbacks; a post runs them
// at once, inside the post, in registration order, with the post's payload.
//
// A post walks the list as it stood when the post began: callbacks added or removed by a
// listener during the post change later posts only. Posts may nest. A callback that
// throws stops the rest of that post; the error reaches the poster. Main thread only.
//
// Posting and listening are typed by the identifier (EventID.h): an identifier with a payload
// is posted with a value of its payload's type and heard by an `EventCallback` of that type,
// or by one that takes nothing; an identifier without payload is posted with none.
//
// Game code goes through EventDispatcherExtension (EventDispatcherExtension.h).
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/events/EventCallback.h"
#include "game/foundation/events/EventID.h"

namespace Observer {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// What a post of an identifier with payload P accepts: a P, a value of an optional payload,
// or a null pointer for a pointer payload. Nothing else converts, so a post of another type
// does not compile.
template <class Argument, class Payload>
concept PayloadFor = std::same_as<Argument, Payload> ||
                     (kIsOptional<Payload>&& std::same_as<std::optional<Argument>, Payload>) ||
                     (std::is_pointer_v<Payload> && std::same_as<Argument, std::nullptr_t>);

class EventDispatcher : public engine::Component {
 public:
  // The live bus, made (on an object "Singleton - EventDispatcher") when there is none.
  static EventDispatcher& Instance();
  static bool HasInstance();

  template <class Payload>
  void RegisterListener(EventKey<Payload> eventID, const EventCallback<Payload>& callback) {
    Register(eventID, callback);
  }
  // A callback that takes nothing hears any identifier.
  void RegisterListener(EventID eventID, const EventCallback<>& callback) { Register(eventID, callback); }

  template <class Payload, class Argument>
  requires PayloadFor<Argument, Payload>
  void PostEvent(EventKey<Payload> eventID, const Argument& param) {
    if constexpr (std::same_as<Argument, Payload>) {
      Post(eventID, &param);
    } else {
      const Payload payload(param);
      Post(eventID, &payload);
    }
  }
  // An identifier without payload; an optional payload is posted empty.
  template <class Payload>
  requires std::is_void_v<Payload> || kIsOptional<Payload>
  void PostEvent(EventKey<Payload> eventID) {
    if constexpr (std::is_void_v<Payload>) {
      Post(eventID, nullptr);
    } else {
      const Payload none;
      Post(eventID, &none);
    }
  }

  // Takes out the callback's last occurrence; the identifier stays, also with no callback left.
  template <class Payload>
  void RemoveListener(EventKey<Payload> eventID, const EventCallback<Payload>& callback) {
    Remove(eventID, callback);
  }
  void RemoveListener(EventID eventID, const EventCallback<>& callback) { Remove(eventID, callback); }
  // Takes out the identifier with all its callbacks.
  void RemoveListener(EventID eventID);
  void ClearAllListener();

  void Awake() override;
  void OnDestroy() override;

 private:
  // Lists are never changed in place, so a post can walk the one it took. An empty
  // pointer is the empty value: the identifier is known but has no callback.
  using Multicast = std::shared_ptr<const std::vector<BusCallback>>;

  void Register(EventID eventID, const BusCallback& callback);
  // `payload` is the address of a value of the identifier's payload type, null for none.
  void Post(EventID eventID, const void* payload);
  void Remove(EventID eventID, const BusCallback& callback);

  static inline engine::Ref<EventDispatcher> s_instance;
  std::unordered_map<EventID, Multicast> _listeners;
};

}  // namespace Observer
