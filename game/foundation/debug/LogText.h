#pragma once
// The text form of a message object, as the logging wrapper writes it: texts as they are,
// numbers in their shortest form, enumerations by their own ToString when they have one
// (else their number), vectors as "(x, y, z)", objects by name.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Component;
}  // namespace engine

namespace Morvix::Utility {

std::string ToText(bool value);
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(engine::Vector2 value);
std::string ToText(engine::Vector3 value);
std::string ToText(engine::Quaternion value);
std::string ToText(engine::Color value);
// "name (GameObject)"; a component shows its object's name and its own type.
std::string ToText(const engine::GameObject& object);
std::string ToText(const engine::Component& component);

template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (requires { ToString(value); }) {
    return std::string(ToString(value));
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_pointer_v<T>) {
    return value ? ToText(*value) : std::string("Null");
  } else if constexpr (std::is_base_of_v<engine::Component, T>) {
    return ToText(static_cast<const engine::Component&>(value));
  } else {
    static_assert(std::is_void_v<T>, "no text form for this message type");
  }
}

// Composite formatting: "{0}", "{1}", ... are replaced by the arguments' texts (a format
// part after a colon, as in "{0:D2}", is accepted and ignored); "{{" and "}}" are braces.
// A placeholder without an argument stays as written.
std::string FormatText(std::string_view format, const std::vector<std::string>& args);

// The text in upper case outside its rich-text tags, which keep their spelling ("<sprite=4>").
std::string UpperCase(std::string text);

}  // namespace Morvix::Utility
