#pragma once
// The Rijndael block cipher with a 256-bit key, for a 128-bit or a 256-bit block.
// Our preferences file needs the 256-bit block, which AES (and so OpenSSL) lacks;
// with the 128-bit block it is AES-256, whose published vectors check the shared
// key schedule and rounds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine::crypto {

template <std::size_t BlockBytes>
class Rijndael {
  static_assert(BlockBytes == 16 || BlockBytes == 32, "Rijndael blocks here are 128 or 256 bits");

 public:
  static constexpr std::size_t kKeyBytes = 32;
  static constexpr std::size_t kBlockBytes = BlockBytes;
  static constexpr std::size_t kRounds = 14;  // six more than the larger of key and block in words

  explicit Rijndael(std::span<const std::uint8_t, kKeyBytes> key);

  // Both work in place on one block.
  void EncryptBlock(std::span<std::uint8_t, BlockBytes> block) const;
  void DecryptBlock(std::span<std::uint8_t, BlockBytes> block) const;

 private:
  void AddRoundKey(std::span<std::uint8_t, BlockBytes> block, std::size_t round) const;

  // Round key r is the block-sized run at r * BlockBytes.
  std::array<std::uint8_t, (kRounds + 1) * BlockBytes> roundKeys_{};
};

extern template class Rijndael<16>;
extern template class Rijndael<32>;

}  // namespace engine::crypto
