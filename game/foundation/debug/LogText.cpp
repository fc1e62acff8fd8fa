/*
 * Turns values into message text and fills numbered placeholders. Debug converts each argument
 * with ToText and hands the strings to FormatText, which therefore knows nothing of their types.
 * Numbers use to_chars, so the text does not depend on the locale.
 */
#include "game/foundation/debug/LogText.h"

#include <cctype>
#include <charconv>

#include "engine/core/GameObject.h"
#include "game/foundation/debug/TypeName.h"

namespace Morvix::Utility {
namespace {

template <class F>
std::string ShortestText(F value) {
  // Ample for the shortest form of a float or double, which takes some two dozen characters at
  // most.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string Joined(std::initializer_list<float> parts) {
  std::string out = "(";
  for (float part : parts) {
    // Longer than 1 means that a number already follows the opening bracket.
    if (out.size() > 1) out += ", ";
    out += ShortestText(part);
  }
  return out + ")";
}

}  // namespace

std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(float value) { return ShortestText(value); }
std::string ToText(double value) { return ShortestText(value); }
std::string ToText(engine::Vector2 v) { return Joined({v.x, v.y}); }
std::string ToText(engine::Vector3 v) { return Joined({v.x, v.y, v.z}); }
std::string ToText(engine::Quaternion q) { return Joined({q.x, q.y, q.z, q.w}); }
std::string ToText(engine::Color c) { return "RGBA" + Joined({c.r, c.g, c.b, c.a}); }
std::string ToText(const engine::GameObject& object) { return object.name() + " (GameObject)"; }
std::string ToText(const engine::Component& component) {
  return component.name() + " (" + DemangledName(typeid(component)) + ")";
}

std::string FormatText(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    // Doubled braces are handled before placeholders, otherwise "{{0}}" would be filled in instead
    // of giving "{0}".
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      std::size_t close = format.find('}', i);
      if (close != std::string_view::npos) {
        std::string_view inside = format.substr(i + 1, close - i - 1);
        // Cuts at the colon, "0:D2" to "0"; without a colon, find gives npos and the whole text
        // stays.
        inside = inside.substr(0, inside.find(':'));
        std::size_t index = 0;
        auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        // The number must fill the whole placeholder, so "{1x}" is refused. Whatever is refused
        // falls through, and its brace is copied like any other character.
        if (error == std::errc() && end == inside.data() + inside.size() && !inside.empty() && index < args.size()) {
          out += args[index];
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

std::string UpperCase(std::string text) {
  bool inTag = false;
  for (char& c : text) {
    // Set before the conversion and cleared after it, so the tag's brackets count as part of the
    // tag. A '<' that is never closed leaves the rest unchanged.
    if (c == '<') inTag = true;
    // The cast matters: toupper is undefined for the negative values a plain char can have.
    if (!inTag) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c == '>') inTag = false;
  }
  return text;
}

}  // namespace Morvix::Utility
