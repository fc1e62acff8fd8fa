#pragma once
// JSON text in the game's form: compact, members in their stored order, 32-bit
// floats in their shortest round-trip form with a digit after the point.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A JSON tree whose objects keep member order and whose numbers with a fraction are
// 32-bit floats, read with the float's own rounding.
using JsonValue =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// A value read from JSON, or why it could not be.
template <class T>
struct JsonResult {
  std::optional<T> value;
  std::string error;  // set when value is empty

  explicit operator bool() const { return value.has_value(); }
};

// Deeper nesting than this is refused, so that no reader or writer runs out of stack.
inline constexpr std::size_t kMaxJsonDepth = 512;

// Texts that are not valid UTF-8 come out with U+FFFD in place of the bad bytes;
// NaN and infinities, which JSON cannot hold, come out as null.
std::string WriteJsonText(const JsonValue& value);

JsonResult<JsonValue> ParseJsonText(std::string_view text);

}  // namespace engine
