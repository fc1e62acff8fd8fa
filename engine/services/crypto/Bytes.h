#pragma once
// A run of raw bytes: keys, salts, cipher texts.
#include <cstdint>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

}  // namespace engine::crypto
