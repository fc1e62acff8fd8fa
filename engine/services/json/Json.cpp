#include "engine/services/json/Json.h"

namespace engine::json_codec {

std::string ReadError::Message() const {
  if (path.empty()) return problem;
  // Member paths start with a dot that reads better without.
  return (path.front() == '.' ? path.substr(1) : path) + ": " + problem;
}

bool ReadError::Fail(std::string what) {
  problem = std::move(what);
  return false;
}

bool ReadError::Mismatch(const JsonValue& json, const char* expected) {
  return Fail(std::string("expected ") + expected + ", found " + json.type_name());
}

bool ReadError::Within(std::string segment) {
  path.insert(0, segment);
  return false;
}

bool CheckInteger(const JsonValue& json, std::int64_t minimum, std::uint64_t maximum, ReadError& error) {
  if (!json.is_number_integer()) return error.Mismatch(json, "an integer");
  bool fits = false;
  if (json.is_number_unsigned()) {
    fits = json.get<std::uint64_t>() <= maximum;
  } else {
    const std::int64_t value = json.get<std::int64_t>();
    fits = value >= minimum && (value < 0 || static_cast<std::uint64_t>(value) <= maximum);
  }
  return fits || error.Fail("integer " + json.dump() + " out of range");
}

}  // namespace engine::json_codec
