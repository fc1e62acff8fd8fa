#pragma once
// Methods callable by name, for data-driven calls (animation clip events, event lists in
// templates). Only registered methods can be called this way.
//
//   MethodRegistry::Register<Popup>("OnHideEnd", &Popup::OnHideEnd);
//   MethodRegistry::Send(popupObject, "OnHideEnd");
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>

namespace engine {

class Component;
class GameObject;

using MessageArg = std::variant<std::monostate, int, float, std::string>;

class MethodRegistry {
 public:
  using Caller = std::function<bool(Component&, const MessageArg&)>;

  template <class C>
  static void Register(std::string name, void (C::*method)()) {
    Add(std::move(name), typeid(C), [method](Component& c, const MessageArg&) {
      auto* target = dynamic_cast<C*>(&c);
      if (target) (target->*method)();
      return target != nullptr;
    });
  }
  // A method taking one int, float or string argument from the event.
  template <class C, class A>
  static void Register(std::string name, void (C::*method)(A)) {
    using Plain = std::remove_cvref_t<A>;
    Add(std::move(name), typeid(C), [method](Component& c, const MessageArg& arg) {
      auto* target = dynamic_cast<C*>(&c);
      if (!target) return false;
      if (const Plain* value = std::get_if<Plain>(&arg)) (target->*method)(*value);
      else (target->*method)(Plain{});
      return true;
    });
  }

  // Calls the named method on every component of `target` that has it; false when none has.
  static bool Send(GameObject& target, std::string_view name, const MessageArg& arg = {});
  static bool IsRegistered(std::string_view name);

 private:
  static void Add(std::string name, std::type_index type, Caller caller);
};

}  // namespace engine
