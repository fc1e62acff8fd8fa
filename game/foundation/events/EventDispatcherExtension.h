#pragma once
// How game code uses the event bus: each call reads EventDispatcher::Instance(), so any
// of them makes the scene's bus when there is none. Callbacks are bound to the listening
// component and are skipped once it is destroyed.
//
//   EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, &Bar_Resource::OnUpdate);
//   EventDispatcherExtension::RegisterListener(*this, EventID::OnTouchDown, [this](const std::any& p) {
//     MoveTo(std::any_cast<engine::Vector3>(p));
//   });
//   EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
#include <any>
#include <concepts>

#include "game/foundation/events/EventCallback.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/events/EventID.h"

class EventDispatcherExtension {
 public:
  template <class Listener, class C>
  requires std::derived_from<Listener, C> && std::derived_from<C, engine::Component>
  static void RegisterListener(Listener& listener, EventID eventID, void (C::*callback)(const std::any&)) {
    RegisterListener(listener, eventID, Observer::EventCallback(listener, callback));
  }
  static void RegisterListener(engine::Component& listener, EventID eventID, Observer::EventCallback::Call callback) {
    RegisterListener(listener, eventID, Observer::EventCallback(listener, std::move(callback)));
  }
  static void RegisterListener(engine::Component& /*listener*/, EventID eventID,
                               const Observer::EventCallback& callback) {
    Observer::EventDispatcher::Instance().RegisterListener(eventID, callback);
  }

  // The sender is not read.
  static void PostEvent(const engine::Component& /*sender*/, EventID eventID, const std::any& param = {}) {
    Observer::EventDispatcher::Instance().PostEvent(eventID, param);
  }

  template <class Listener, class C>
  requires std::derived_from<Listener, C> && std::derived_from<C, engine::Component>
  static void RemoveListener(Listener& listener, EventID eventID, void (C::*callback)(const std::any&)) {
    RemoveListener(listener, eventID, Observer::EventCallback(listener, callback));
  }
  static void RemoveListener(engine::Component& /*listener*/, EventID eventID,
                             const Observer::EventCallback& callback) {
    Observer::EventDispatcher::Instance().RemoveListener(eventID, callback);
  }
  static void RemoveListener(engine::Component& /*listener*/, EventID eventID) {
    Observer::EventDispatcher::Instance().RemoveListener(eventID);
  }
};
