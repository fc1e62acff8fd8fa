#pragma once
// One listener of the event bus. `EventCallback<P>` hears an identifier whose payload is a P
// and is handed it; `EventCallback<>` takes nothing and can listen to any identifier. A
// callback made for a component is bound to that component's handle and is skipped once the
// component is destroyed.
//
//   EventCallback<BoardID>(*this, &Menu_Bar::OnBoardClosed)               // equal to any made the same way
//   EventCallback<BoardEvent>(*this, [this](const BoardEvent& open) { ... })  // equal only to its own copies
//   EventCallback<>(*this, [this] { Refresh(); })                             // hears any identifier
//
// A member taking the payload by value or by const reference will do; for `EventCallback<>`
// a member taking nothing.
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/MethodKey.h"

namespace Observer {

// A parameter list that fits the payload: one Payload or const Payload&, none for void.
template <class Payload, class... Params>
constexpr bool FitsPayload() {
  if constexpr (std::is_void_v<Payload>) {
    return sizeof...(Params) == 0;
  } else {
    using List = std::tuple<Params...>;
    return std::is_same_v<List, std::tuple<Payload>> || std::is_same_v<List, std::tuple<const Payload&>>;
  }
}
template <class Payload, class... Params>
concept TakesPayload = FitsPayload<Payload, Params...>();

template <class Payload, class Function>
inline constexpr bool kFunctionTakesPayload = false;
template <class Payload, class R, class... Params>
inline constexpr bool kFunctionTakesPayload<Payload, std::function<R(Params...)>> = TakesPayload<Payload, Params...>;

// The std::function a lambda or function makes; none for a generic lambda, whose parameter
// would take any payload.
template <class F>
using FunctionOf = decltype(std::function(std::declval<F>()));

template <class F, class Payload>
concept CallTakesPayload = kFunctionTakesPayload<Payload, FunctionOf<F>>;

template <class Payload>
struct PayloadCall {
  using type = std::function<void(const Payload&)>;
};
template <>
struct PayloadCall<void> {
  using type = std::function<void()>;
};

// What the bus keeps of a callback, whatever its payload: it is called with the payload's
// address (null for an identifier without payload).
class BusCallback {
 public:
  BusCallback() = default;  // the empty callback

  bool empty() const { return !call_; }
  // False once the owning component is destroyed.
  bool live() const { return !bound_ || owner_ != nullptr; }
  // Runs the call unless the callback is empty or its owner is gone.
  void operator()(const void* payload) const {
    if (call_ && live()) call_(payload);
  }

  friend bool operator==(const BusCallback& a, const BusCallback& b);

 protected:
  using ErasedCall = std::function<void(const void* payload)>;

  // Bound to `owner` when there is one; a member's key is its identity.
  BusCallback(engine::Component* owner, std::optional<engine::MethodKey> method, ErasedCall call);

 private:
  engine::Ref<engine::Component> owner_;
  bool bound_ = false;
  std::optional<engine::MethodKey> method_;  // for a member: the member is the identity
  std::uint64_t identity_ = 0;               // otherwise: shared by the copies of one callback
  ErasedCall call_;
};

template <class Payload = void>
class EventCallback : public BusCallback {
 public:
  using Call = typename PayloadCall<Payload>::type;

  EventCallback() = default;  // the empty callback

  template <class Owner, class C, class... Params>
  requires std::derived_from<Owner, C> && std::derived_from<C, engine::Component> && TakesPayload<Payload, Params...>
  EventCallback(Owner& owner, void (C::*method)(Params...))
      : BusCallback(
            &owner,
            engine::MethodKey::Of(method, static_cast<const engine::Component*>(&owner), static_cast<const C&>(owner)),
            Erase([target = static_cast<C*>(&owner), method](auto&&... payload) { (target->*method)(payload...); })) {}

  template <class F>
  requires CallTakesPayload<F, Payload> EventCallback(engine::Component& owner, F call)
      : BusCallback(&owner, std::nullopt, Erase(Call(std::move(call)))) {}
  // Bound to no component: runs as long as the bus holds it.
  template <class F>
  requires CallTakesPayload<F, Payload>
  explicit EventCallback(F call) : BusCallback(nullptr, std::nullopt, Erase(Call(std::move(call)))) {}

 private:
  template <class F>
  static ErasedCall Erase(F call) {
    if constexpr (std::is_same_v<F, Call>) {
      if (!call) return {};  // an empty function makes the empty callback
    }
    if constexpr (std::is_void_v<Payload>) {
      return [call = std::move(call)](const void*) { call(); };
    } else {
      return [call = std::move(call)](const void* payload) { call(*static_cast<const Payload*>(payload)); };
    }
  }
};

}  // namespace Observer
