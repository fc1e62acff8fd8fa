#pragma once
// Base64 with the standard alphabet and '=' padding, on one line.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/services/crypto/Bytes.h"

namespace engine::crypto {

// Both directions throw std::length_error for an input whose text would pass 2^31 - 1 characters.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);

// Empty when the text is not padded Base64 of the standard alphabet
// (wrong length, a stray character, padding anywhere but at the end, line breaks).
std::optional<Bytes> DecodeBase64(std::string_view text);

}  // namespace engine::crypto
