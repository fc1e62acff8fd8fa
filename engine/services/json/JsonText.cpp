#include "engine/services/json/JsonText.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// The shortest digits that read back as the same float, with the point placed as
// for any JSON number: plain from 0.0001 up to below 1e15, with an exponent beyond.
void AppendFloat(float value, std::string& out) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[32];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));  // "-d.ddde-xx"
  if (text.front() == '-') {
    out += '-';
    text.remove_prefix(1);
  }
  const std::size_t e = text.find('e');
  std::string digits(1, text.front());
  if (e > 1) digits += text.substr(2, e - 2);
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);

  if (exponent < -4 || exponent >= 15) {
    out += digits.front();
    out += '.';
    out += digits.size() > 1 ? std::string_view(digits).substr(1) : "0";
    out += text.substr(e);
  } else if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() < whole + 1) digits.resize(whole + 1, '0');  // at least one digit after the point
    out += std::string_view(digits).substr(0, whole);
    out += '.';
    out += std::string_view(digits).substr(whole);
  }
}

void AppendLeaf(const JsonValue& value, std::string& out) {
  out += value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

void Append(const JsonValue& value, std::string& out) {
  switch (value.type()) {
    case JsonValue::value_t::object: {
      out += '{';
      const char* separator = "";
      for (const auto& [key, member] : value.get_ref<const JsonValue::object_t&>()) {
        out += separator;
        AppendLeaf(JsonValue(key), out);
        out += ':';
        Append(member, out);
        separator = ",";
      }
      out += '}';
      return;
    }
    case JsonValue::value_t::array: {
      out += '[';
      const char* separator = "";
      for (const auto& item : value.get_ref<const JsonValue::array_t&>()) {
        out += separator;
        Append(item, out);
        separator = ",";
      }
      out += ']';
      return;
    }
    case JsonValue::value_t::number_float: AppendFloat(value.get<float>(), out); return;
    default: AppendLeaf(value, out);
  }
}

// Counts bracket depth outside strings; the parser itself never sees deeper text.
bool NestsTooDeep(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::string WriteJsonText(const JsonValue& value) {
  std::string out;
  Append(value, out);
  return out;
}

JsonResult<JsonValue> ParseJsonText(std::string_view text) {
  if (NestsTooDeep(text)) {
    return {std::nullopt, "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
  }
  try {
    return {JsonValue::parse(text.begin(), text.end()), {}};
  } catch (const JsonValue::exception& error) {
    return {std::nullopt, error.what()};
  }
}

}  // namespace engine
