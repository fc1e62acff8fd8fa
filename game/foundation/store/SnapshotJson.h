#pragma once
// Reading the cloud snapshot and the public profile from texts that another build, an older
// version or a damaged upload wrote. A text that is not a JSON object fails as a whole; below
// that, a table entry or member of the wrong type is skipped and reported, and everything
// else is kept, so one bad value neither loses a restore nor reaches a reader that trusts it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/json/Json.h"

namespace snapshot_json {

void ReportSkipped(std::string_view where, std::string_view problem);

// The value, or empty (reported) when the JSON does not hold one of type T.
template <class T>
std::optional<T> ReadValue(const engine::JsonValue& json, const std::string& where) {
  engine::JsonResult<T> read = engine::FromJsonValue<T>(json);
  if (!read) {
    ReportSkipped(where, read.error);
    return std::nullopt;
  }
  return std::move(read.value);
}

template <class T>
inline constexpr bool kIsOptionalRecord = false;
template <engine::JsonRecord R>
inline constexpr bool kIsOptionalRecord<std::optional<R>> = true;

template <class T>
void ReadLeniently(const engine::JsonValue& json, T& out, const std::string& where) {
  using engine::json_codec::kIsA;
  if constexpr (kIsOptionalRecord<T>) {
    if (json.is_null()) {
      out.reset();
    } else if (!json.is_object()) {
      ReportSkipped(where, std::string("expected an object, found ") + json.type_name());
    } else {
      if (!out) out.emplace();
      ReadLeniently(json, *out, where);
    }
  } else if constexpr (kIsA<T, engine::OrderedTable>) {
    if (json.is_null()) return;  // no table: nothing to restore
    if (!json.is_object()) return ReportSkipped(where, std::string("expected an object, found ") + json.type_name());
    for (const auto& [key, entry] : json.get_ref<const engine::JsonValue::object_t&>()) {
      using Value = typename T::Entry::second_type;
      if (std::optional<Value> value = ReadValue<Value>(entry, where + "[" + engine::JsonValue(key).dump() + "]")) {
        out[key] = std::move(*value);
      }
    }
  } else if constexpr (engine::JsonRecord<T>) {
    if (!json.is_object()) return ReportSkipped(where, std::string("expected an object, found ") + json.type_name());
    const auto readMember = [&](const auto& field) {
      const auto found = json.find(field.name);
      if (found != json.end()) ReadLeniently(*found, out.*field.member, where + "." + field.name);
    };
    std::apply([&](const auto&... field) { (readMember(field), ...); }, T::JsonFields());
  } else if (std::optional<T> value = ReadValue<T>(json, where)) {
    out = std::move(*value);
  }
}

// The record of type T from the text, read as above.
template <class T>
engine::JsonResult<T> ReadSnapshotJson(std::string_view text, const std::string& what) {
  engine::JsonResult<engine::JsonValue> parsed = engine::ParseJsonText(text);
  if (!parsed) return {std::nullopt, parsed.error};
  if (!parsed.value->is_object()) return {std::nullopt, what + ": expected an object"};
  T record{};
  ReadLeniently(*parsed.value, record, what);
  return {std::move(record), {}};
}

}  // namespace snapshot_json

using snapshot_json::ReadSnapshotJson;
