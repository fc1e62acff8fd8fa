/*
 * Builds the cipher's tables at compile time, expands the key once in the constructor, and runs
 * the rounds in place on a block. Encryption substitutes, shifts, mixes and adds a round key;
 * decryption undoes these steps from the last round key back to the first. The round keys do not
 * change after construction, and the steps take their column count from the block's size, so both
 * block sizes share them.
 */
#include "engine/services/crypto/Rijndael.h"

#include <algorithm>

namespace engine::crypto {
namespace {

using Table = std::array<std::uint8_t, 256>;

// Arithmetic in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t TimesX(std::uint8_t a) {
  // For 0x80 the shift gives 0x100; the cast drops that bit and leaves 0x1b.
  return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) != 0 ? 0x1b : 0x00));
}

// Adds up a copy of a for each set bit of b, doubling a between bits: b = 3 gives a ^ TimesX(a).
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  std::uint8_t product = 0;
  for (; b != 0; b >>= 1, a = TimesX(a)) {
    if ((b & 1) != 0) product ^= a;
  }
  return product;
}

constexpr std::uint8_t RotateLeft(std::uint8_t a, int bits) {
  return static_cast<std::uint8_t>((a << bits) | (a >> (8 - bits)));
}

// The S-box: the multiplicative inverse (a^254, 0 for 0) through the affine map.
constexpr Table MakeSubstitution() {
  Table table{};
  for (int x = 0; x < 256; ++x) {
    std::uint8_t inverse = 1;
    // For x = 0 the first product is 0 and stays 0, as the S-box requires.
    for (int i = 0; i < 254; ++i) inverse = Multiply(inverse, static_cast<std::uint8_t>(x));
    table[x] = static_cast<std::uint8_t>(inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^
                                         RotateLeft(inverse, 3) ^ RotateLeft(inverse, 4) ^ 0x63);
  }
  return table;
}

// Fills every slot only because the S-box maps no two inputs to the same value.
constexpr Table Invert(const Table& table) {
  Table inverse{};
  for (int x = 0; x < 256; ++x) inverse[table[x]] = static_cast<std::uint8_t>(x);
  return inverse;
}

constexpr Table kSubstitution = MakeSubstitution();
constexpr Table kInverseSubstitution = Invert(kSubstitution);
static_assert(kSubstitution[0x00] == 0x63 && kSubstitution[0x53] == 0xed && kSubstitution[0xff] == 0x16);

// Columns of the mixing matrix and of its inverse (each row is the one above, rotated).
constexpr std::array<std::uint8_t, 4> kMix{2, 3, 1, 1};
constexpr std::array<std::uint8_t, 4> kInverseMix{14, 11, 13, 9};

// Bytes are held column by column: byte (row r, column c) is at 4 * c + r.
void Substitute(std::span<std::uint8_t> block, const Table& table) {
  for (auto& byte : block) byte = table[byte];
}

// Row r turns left by its offset; the 256-bit block has wider offsets than AES.
void ShiftRows(std::span<std::uint8_t> block, bool inverse) {
  const std::size_t columns = block.size() / 4;
  const std::array<std::size_t, 4> offsets =
      columns == 8 ? std::array<std::size_t, 4>{0, 1, 3, 4} : std::array<std::size_t, 4>{0, 1, 2, 3};
  // The row is copied out first, because block is overwritten while it is still being read.
  std::array<std::uint8_t, 8> row{};
  for (std::size_t r = 1; r < 4; ++r) {
    for (std::size_t c = 0; c < columns; ++c) row[c] = block[4 * c + r];
    for (std::size_t c = 0; c < columns; ++c) {
      // With 8 columns, row 2 turns by 3: column 6 takes the byte of column (6 + 3) % 8 = 1, and
      // the inverse puts it back in column 1.
      const std::size_t moved = (c + offsets[r]) % columns;
      if (inverse) {
        block[4 * moved + r] = row[c];
      } else {
        block[4 * c + r] = row[moved];
      }
    }
  }
}

void MixColumns(std::span<std::uint8_t> block, const std::array<std::uint8_t, 4>& matrix) {
  for (std::size_t c = 0; c < block.size(); c += 4) {
    std::array<std::uint8_t, 4> column{};
    std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(c), 4, column.begin());
    for (std::size_t r = 0; r < 4; ++r) {
      std::uint8_t mixed = 0;
      // The index turns the matrix row right by r: for r = 1, kMix is read as 1, 2, 3, 1.
      for (std::size_t j = 0; j < 4; ++j) mixed ^= Multiply(matrix[(j + 4 - r) % 4], column[j]);
      block[c + r] = mixed;
    }
  }
}

}  // namespace

// The key itself forms the first 8 words; each later word is the one 8 back xored with the
// previous word, which is altered at every fourth position. This makes 60 words for the 16-byte
// block and 120 for the 32-byte block.
template <std::size_t BlockBytes>
Rijndael<BlockBytes>::Rijndael(std::span<const std::uint8_t, kKeyBytes> key) {
  constexpr std::size_t keyWords = kKeyBytes / 4;
  std::copy(key.begin(), key.end(), roundKeys_.begin());
  std::uint8_t roundConstant = 1;
  for (std::size_t word = keyWords; word < roundKeys_.size() / 4; ++word) {
    std::array<std::uint8_t, 4> next{};
    std::copy_n(roundKeys_.begin() + static_cast<std::ptrdiff_t>(4 * (word - 1)), 4, next.begin());
    if (word % keyWords == 0) {
      std::rotate(next.begin(), next.begin() + 1, next.end());
      Substitute(next, kSubstitution);
      next[0] ^= roundConstant;
      // The 32-byte block uses 14 constants, and the ninth passes 0x80, so a plain shift would not
      // do.
      roundConstant = TimesX(roundConstant);
    } else if (word % keyWords == 4) {
      Substitute(next, kSubstitution);
    }
    for (std::size_t i = 0; i < 4; ++i) roundKeys_[4 * word + i] = roundKeys_[4 * (word - keyWords) + i] ^ next[i];
  }
}

template <std::size_t BlockBytes>
void Rijndael<BlockBytes>::AddRoundKey(std::span<std::uint8_t, BlockBytes> block, std::size_t round) const {
  for (std::size_t i = 0; i < BlockBytes; ++i) block[i] ^= roundKeys_[round * BlockBytes + i];
}

template <std::size_t BlockBytes>
void Rijndael<BlockBytes>::EncryptBlock(std::span<std::uint8_t, BlockBytes> block) const {
  AddRoundKey(block, 0);
  for (std::size_t round = 1; round <= kRounds; ++round) {
    Substitute(block, kSubstitution);
    ShiftRows(block, false);
    if (round != kRounds) MixColumns(block, kMix);
    AddRoundKey(block, round);
  }
}

template <std::size_t BlockBytes>
void Rijndael<BlockBytes>::DecryptBlock(std::span<std::uint8_t, BlockBytes> block) const {
  AddRoundKey(block, kRounds);
  // The test comes before the decrement, so the body runs for rounds 13 down to 0.
  for (std::size_t round = kRounds; round-- > 0;) {
    ShiftRows(block, true);
    Substitute(block, kInverseSubstitution);
    AddRoundKey(block, round);
    // Encryption mixed before adding this key, so the key comes off first; round 0 had no mixing
    // before it.
    if (round != 0) MixColumns(block, kInverseMix);
  }
}

template class Rijndael<16>;
template class Rijndael<32>;

}  // namespace engine::crypto
