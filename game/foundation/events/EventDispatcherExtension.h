#pragma once
// How game code uses the event bus: each call reads EventDispatcher::Instance(), so any
// of them makes the scene's bus when there is none. Callbacks are bound to the listening
// component and are skipped once it is destroyed. The identifier fixes the payload's type
// (EventID.h); a listener takes that payload, by value or const reference, or nothing.
//
//   EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, &Bar_Resource::OnUpdate);
//   EventDispatcherExtension::RegisterListener(*this, EventID::OnTouchDown, [this](engine::Vector3 at) {
//     MoveTo(at);
//   });
//   EventDispatcherExtension::RegisterListener(*this, EventID::OpenBoard, [this] { Refresh(); });
//   EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
#include <concepts>
#include <type_traits>
#include <utility>

#include "game/foundation/events/EventCallback.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/events/EventID.h"

class EventDispatcherExtension {
 public:
  template <class Payload, class Listener, class C, class... Params>
  requires std::derived_from<Listener, C> && std::derived_from<C, engine::Component> &&
      (sizeof...(Params) == 0 || Observer::TakesPayload<Payload, Params...>)static void RegisterListener(
          Listener& listener, EventKey<Payload> eventID, void (C::*callback)(Params...)) {
    Bus().RegisterListener(eventID, Callback<Payload>(listener, callback));
  }
  // A call taking the payload (by value or const reference), or nothing.
  template <class Payload, class F>
  requires Observer::CallTakesPayload<F, void> || Observer::CallTakesPayload<F, Payload>
  static void RegisterListener(engine::Component& listener, EventKey<Payload> eventID, F callback) {
    Bus().RegisterListener(eventID, Callback<Payload>(listener, std::move(callback)));
  }
  template <class Payload>
  static void RegisterListener(engine::Component& /*listener*/, EventKey<Payload> eventID,
                               const Observer::EventCallback<Payload>& callback) {
    Bus().RegisterListener(eventID, callback);
  }
  static void RegisterListener(engine::Component& /*listener*/, EventID eventID,
                               const Observer::EventCallback<>& callback) {
    Bus().RegisterListener(eventID, callback);
  }

  // The sender is not read.
  template <class Payload, class Argument>
  requires Observer::PayloadFor<Argument, Payload>
  static void PostEvent(const engine::Component& /*sender*/, EventKey<Payload> eventID, const Argument& param) {
    Bus().PostEvent(eventID, param);
  }
  template <class Payload>
  requires std::is_void_v<Payload> || Observer::kIsOptional<Payload>
  static void PostEvent(const engine::Component& /*sender*/, EventKey<Payload> eventID) { Bus().PostEvent(eventID); }

  template <class Payload, class Listener, class C, class... Params>
  requires std::derived_from<Listener, C> && std::derived_from<C, engine::Component> &&
      (sizeof...(Params) == 0 || Observer::TakesPayload<Payload, Params...>)static void RemoveListener(
          Listener& listener, EventKey<Payload> eventID, void (C::*callback)(Params...)) {
    Bus().RemoveListener(eventID, Callback<Payload>(listener, callback));
  }
  template <class Payload>
  static void RemoveListener(engine::Component& /*listener*/, EventKey<Payload> eventID,
                             const Observer::EventCallback<Payload>& callback) {
    Bus().RemoveListener(eventID, callback);
  }
  static void RemoveListener(engine::Component& /*listener*/, EventID eventID,
                             const Observer::EventCallback<>& callback) {
    Bus().RemoveListener(eventID, callback);
  }
  static void RemoveListener(engine::Component& /*listener*/, EventID eventID) { Bus().RemoveListener(eventID); }

 private:
  static Observer::EventDispatcher& Bus() { return Observer::EventDispatcher::Instance(); }

  // The callback hears the payload when it takes one, else it is one that takes nothing.
  template <class Payload, class Listener, class C, class... Params>
  static auto Callback(Listener& listener, void (C::*method)(Params...)) {
    if constexpr (sizeof...(Params) == 0) {
      return Observer::EventCallback<>(listener, method);
    } else {
      return Observer::EventCallback<Payload>(listener, method);
    }
  }
  template <class Payload, class F>
  static auto Callback(engine::Component& listener, F call) {
    if constexpr (Observer::CallTakesPayload<F, void>) {
      return Observer::EventCallback<>(listener, std::move(call));
    } else {
      return Observer::EventCallback<Payload>(listener, std::move(call));
    }
  }
};
