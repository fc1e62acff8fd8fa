#pragma once
// The one door to JSON for the game's records, tables and lists:
//
//   std::string text = engine::ToJson(record);
//   engine::JsonResult<DataStruct> read = engine::FromJson<DataStruct>(text);
//
// Records (JsonField.h) are objects with their members in declaration order; members
// absent from the text keep the record's initial values, unknown members are skipped.
// OrderedTable<V> is an object in table order, std::vector<T> an array, std::optional<T>
// null when empty, enumerations their integers, float a 32-bit number. JsonValue
// passes through untyped. A text that is malformed, or whose values do not fit the
// types, gives an error naming the place, never a partly read value.
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/services/json/JsonField.h"
#include "engine/services/json/JsonText.h"
#include "engine/services/json/OrderedTable.h"

namespace engine {
namespace json_codec {

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool kUnsupported = false;

// Where in the text a read failed ("profile.name", "KeyInt[\"Gems\"]", "scores[3]") and why.
struct ReadError {
  std::string path;
  std::string problem;

  std::string Message() const;
  bool Fail(std::string what);
  bool Mismatch(const JsonValue& json, const char* expected);
  bool Within(std::string segment);  // prefixes a member, key or index; returns false
};

// Checks that the JSON value is an integer within [minimum, maximum].
bool CheckInteger(const JsonValue& json, std::int64_t minimum, std::uint64_t maximum, ReadError& error);

template <class T>
JsonValue Write(const T& value) {
  if constexpr (std::is_same_v<T, JsonValue>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return JsonValue(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, double> && !std::is_same_v<T, long double>) {
    return JsonValue(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return JsonValue(value);
  } else if constexpr (kIsA<T, std::optional>) {
    return value ? Write(*value) : JsonValue(nullptr);
  } else if constexpr (kIsA<T, std::vector>) {
    JsonValue array = JsonValue::array();
    for (const auto& item : value) array.push_back(Write(item));
    return array;
  } else if constexpr (kIsA<T, OrderedTable>) {
    JsonValue object = JsonValue::object();
    for (const auto& [key, item] : value) object[key] = Write(item);
    return object;
  } else if constexpr (JsonRecord<T>) {
    JsonValue object = JsonValue::object();
    std::apply([&](const auto&... field) { ((object[field.name] = Write(value.*field.member)), ...); },
               T::JsonFields());
    return object;
  } else {
    static_assert(kUnsupported<T>, "no JSON form for this type (records keep 32-bit floats)");
  }
}

template <class T>
bool Read(const JsonValue& json, T& out, ReadError& error) {
  if constexpr (std::is_same_v<T, JsonValue>) {
    out = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return error.Mismatch(json, "a boolean");
    out = json.get<bool>();
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    using Integer = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    if (!CheckInteger(json, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max(), error)) {
      return false;
    }
    out = static_cast<T>(json.get<Integer>());
  } else if constexpr (std::is_same_v<T, float>) {
    if (!json.is_number()) return error.Mismatch(json, "a number");
    out = json.get<float>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return error.Mismatch(json, "a text");
    out = json.get_ref<const std::string&>();
  } else if constexpr (kIsA<T, std::optional>) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    if (!out) out.emplace();
    return Read(json, *out, error);
  } else if constexpr (kIsA<T, std::vector>) {
    if (!json.is_array()) return error.Mismatch(json, "an array");
    T list;
    list.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      typename T::value_type item{};
      if (!Read(json[i], item, error)) return error.Within("[" + std::to_string(i) + "]");
      list.push_back(std::move(item));
    }
    out = std::move(list);
  } else if constexpr (kIsA<T, OrderedTable>) {
    if (!json.is_object()) return error.Mismatch(json, "an object");
    T table;
    for (const auto& [key, item] : json.get_ref<const JsonValue::object_t&>()) {
      if (!Read(item, table[key], error)) return error.Within("[" + JsonValue(key).dump() + "]");
    }
    out = std::move(table);
  } else if constexpr (JsonRecord<T>) {
    if (!json.is_object()) return error.Mismatch(json, "an object");
    const auto readMember = [&](const auto& field) {
      const auto found = json.find(field.name);
      if (found == json.end() || Read(*found, out.*field.member, error)) return true;
      return error.Within(std::string(".") + field.name);
    };
    return std::apply([&](const auto&... field) { return (readMember(field) && ...); }, T::JsonFields());
  } else {
    static_assert(kUnsupported<T>, "no JSON form for this type (records keep 32-bit floats)");
  }
  return true;
}

}  // namespace json_codec

template <class T>
JsonValue ToJsonValue(const T& value) {
  return json_codec::Write(value);
}

template <class T>
std::string ToJson(const T& value) {
  return WriteJsonText(json_codec::Write(value));
}

template <class T>
JsonResult<T> FromJsonValue(const JsonValue& json) {
  T value{};
  json_codec::ReadError error;
  if (!json_codec::Read(json, value, error)) return {std::nullopt, error.Message()};
  return {std::move(value), {}};
}

template <class T>
JsonResult<T> FromJson(std::string_view text) {
  const JsonResult<JsonValue> parsed = ParseJsonText(text);
  if (!parsed) return {std::nullopt, parsed.error};
  return FromJsonValue<T>(*parsed.value);
}

}  // namespace engine
