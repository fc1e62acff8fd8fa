#pragma once
// The value tree of the realtime database: members keep the order they were read in.
#include <nlohmann/json.hpp>

namespace engine::database {

using Json = nlohmann::ordered_json;

}  // namespace engine::database
