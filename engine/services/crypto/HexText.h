#pragma once
// Bytes as lower-case hexadecimal text, and random tokens in that form.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/crypto/Bytes.h"

namespace engine::crypto {

std::string ToHex(const Bytes& bytes);
// Nothing for text of odd length or with a character that is not a hex digit.
std::optional<Bytes> BytesFromHex(std::string_view hex);

// byteCount bytes of the cryptographic random generator as hex text; throws
// std::runtime_error when the generator cannot be seeded (nothing weaker stands in).
std::string RandomHex(std::size_t byteCount);

}  // namespace engine::crypto
