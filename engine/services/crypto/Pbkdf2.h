#pragma once
// Password-based key derivation: PBKDF2 with HMAC-SHA1 (RFC 2898).
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "engine/services/crypto/Bytes.h"

namespace engine::crypto {

// `length` bytes derived from the pass phrase's bytes and the salt. Empty when
// `iterations` is below 1.
std::optional<Bytes> Pbkdf2HmacSha1(std::string_view passPhrase, std::span<const std::uint8_t> salt, int iterations,
                                    std::size_t length);

}  // namespace engine::crypto
