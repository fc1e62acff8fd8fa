#pragma once
// One named parameter of an analytics event: an integer or a text.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/json/JsonText.h"

namespace engine {

struct EventParameter {
  std::string name;
  std::variant<std::int64_t, std::string> value;
};
using EventParameters = std::vector<EventParameter>;

// The parameters as one JSON object, in their order.
JsonValue ParametersJson(const EventParameters& parameters);

}  // namespace engine
