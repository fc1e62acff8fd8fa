#pragma once
// One listener of the event bus: a call taking the event's untyped payload. A callback
// made for a component is bound to that component's handle and is skipped once the
// component is destroyed.
//
//   EventCallback(*this, &Board_Shop::OnResourceChanged)   // equal to any other made the same way
//   EventCallback(*this, [this](const std::any& p) { ... })  // equal only to its own copies
//
// The payload is a boxed value (std::any_cast<int>(param)) or a pointer to a record.
#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/MethodKey.h"

namespace Observer {

class EventCallback {
 public:
  using Call = std::function<void(const std::any& param)>;

  EventCallback() = default;  // the empty callback

  template <class Owner, class C>
  requires std::derived_from<Owner, C> && std::derived_from<C, engine::Component> EventCallback(
      Owner& owner, void (C::*method)(const std::any&))
      : owner_(&owner),
        bound_(true),
        method_(
            engine::MethodKey::Of(method, static_cast<const engine::Component*>(&owner), static_cast<const C&>(owner))),
        call_([target = static_cast<C*>(&owner), method](const std::any& param) { (target->*method)(param); }) {}

  EventCallback(engine::Component& owner, Call call);
  // Bound to no component: runs as long as the bus holds it.
  explicit EventCallback(Call call);

  bool empty() const { return !call_; }
  // False once the owning component is destroyed.
  bool live() const { return !bound_ || owner_ != nullptr; }
  // Runs the call unless the callback is empty or its owner is gone.
  void operator()(const std::any& param) const {
    if (call_ && live()) call_(param);
  }

  friend bool operator==(const EventCallback& a, const EventCallback& b);

 private:
  engine::Ref<engine::Component> owner_;
  bool bound_ = false;
  std::optional<engine::MethodKey> method_;  // for a member: the member is the identity
  std::uint64_t identity_ = 0;               // otherwise: shared by the copies of one callback
  Call call_;
};

}  // namespace Observer
