/*
 * Converts between bytes and hex text four bits at a time, and makes random tokens by encoding
 * generated bytes.
 */
#include "engine/services/crypto/HexText.h"

#include <stdexcept>

#include "engine/services/crypto/RandomBytes.h"

namespace engine::crypto {

std::string ToHex(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const auto byte : bytes) {
    // High half first: 0xa7 gives digits 10 and 7, so "a7".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

std::optional<Bytes> BytesFromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  Bytes bytes;
  bytes.reserve(hex.size() / 2);
  // The even length keeps i + 1 in range; empty text gives empty bytes, not nothing.
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]);
    const int low = digit(hex[i + 1]);
    // One bad digit discards the whole result, including the bytes already read.
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

std::string RandomHex(std::size_t byteCount) {
  const auto bytes = RandomBytes(byteCount);
  if (!bytes) throw std::runtime_error("the cryptographic random generator is not available");
  return ToHex(*bytes);
}

}  // namespace engine::crypto
