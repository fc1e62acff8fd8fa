#pragma once
// Rijndael with a 256-bit key and a 256-bit block, chained (CBC), padded with PKCS7
// to whole 32-byte blocks: the cipher of the enciphered preferences file.
#include <cstdint>
#include <optional>
#include <span>

#include "engine/services/crypto/Bytes.h"

namespace engine::crypto {

inline constexpr std::size_t kRijndaelCbcKeyBytes = 32;
inline constexpr std::size_t kRijndaelCbcBlockBytes = 32;

using RijndaelCbcKey = std::span<const std::uint8_t, kRijndaelCbcKeyBytes>;
using RijndaelCbcIv = std::span<const std::uint8_t, kRijndaelCbcBlockBytes>;

// Always 1 to 32 bytes longer than the plain text: the padding fills the last block.
Bytes RijndaelCbcEncrypt(RijndaelCbcKey key, RijndaelCbcIv iv, std::span<const std::uint8_t> plain);

// Empty when the cipher text is empty, not whole blocks, or its padding is wrong
// (which is what a wrong key usually gives).
std::optional<Bytes> RijndaelCbcDecrypt(RijndaelCbcKey key, RijndaelCbcIv iv, std::span<const std::uint8_t> cipher);

}  // namespace engine::crypto
