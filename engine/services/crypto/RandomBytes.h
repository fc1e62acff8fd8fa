#pragma once
// Bytes from the operating system's cryptographic random generator.
#include <cstddef>
#include <optional>

#include "engine/services/crypto/Bytes.h"

namespace engine::crypto {

// Empty only when the generator cannot be seeded.
std::optional<Bytes> RandomBytes(std::size_t count);

}  // namespace engine::crypto
