#include "engine/services/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "engine/core/IntLength.h"

namespace engine::crypto {
namespace {

bool IsAlphabetChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Counts the trailing '=' of a text whose length is a multiple of four; -1 when the
// text is not of that shape.
int PaddingOf(std::string_view text) {
  if (text.size() % 4 != 0) return -1;
  const std::size_t body = text.find_last_not_of('=') + 1;  // 0 when the text is all padding
  const std::size_t padding = text.size() - body;
  if (padding > 2) return -1;
  const bool clean = std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(body), IsAlphabetChar);
  return clean ? static_cast<int>(padding) : -1;
}

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
  // EVP_EncodeBlock counts both its input and the text it writes in int.
  const std::size_t textLength = 4 * ((bytes.size() + 2) / 3);
  IntLength(textLength, "Base64 text");
  // One line with padding, then a terminating zero we do not keep.
  Bytes buffer(textLength + 1);
  const int written = EVP_EncodeBlock(buffer.data(), bytes.data(), IntLength(bytes.size(), "Base64 input"));
  return std::string(buffer.begin(), buffer.begin() + written);
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
  const int length = IntLength(text.size(), "Base64 text");
  const int padding = PaddingOf(text);
  if (padding < 0) return std::nullopt;
  Bytes bytes(text.size() / 4 * 3);
  const auto* input = reinterpret_cast<const unsigned char*>(text.data());
  const int decoded = EVP_DecodeBlock(bytes.data(), input, length);
  if (decoded < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as zero bytes.
  bytes.resize(static_cast<std::size_t>(decoded) - static_cast<std::size_t>(padding));
  return bytes;
}

}  // namespace engine::crypto
