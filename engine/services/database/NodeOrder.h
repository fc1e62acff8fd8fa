#pragma once
// The ordering rules of the realtime database, shared by queries and tree building.
#include <optional>
#include <string_view>

#include "engine/services/database/Json.h"

namespace engine::database {

// A key that reads as a 32-bit integer ("0", "-7", "42"; not "007" or "+1").
std::optional<long long> IndexKey(std::string_view key);

// Integer keys first, by number; then every other key, byte by byte. <0, 0 or >0.
int CompareKeys(std::string_view a, std::string_view b);

// null < false < true < numbers (by value) < strings (byte by byte) < objects (all equal).
int CompareValues(const Json& a, const Json& b);

}  // namespace engine::database
