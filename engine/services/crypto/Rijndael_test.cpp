/*
 * Checks the bare block cipher, one block at a time and without chaining or padding, under 256-bit
 * keys. The 16-byte block is held against published vectors and OpenSSL, the 32-byte block against
 * libmcrypt. Encrypted and Decrypted wrap the in-place cipher calls so that the tests can compare
 * input and output.
 */
#include "engine/services/crypto/Rijndael.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "engine/services/crypto/CryptoTesting_test.h"

namespace engine::crypto {
namespace {

using testing::FromHex;
using testing::Hex;
using testing::SeededBytes;

// Takes the block by value, because EncryptBlock overwrites its argument and the tests still need
// the plain text. The key must be exactly 32 bytes and the block exactly BlockBytes, as the
// fixed-size spans require.
template <std::size_t BlockBytes>
Bytes Encrypted(const Bytes& key, Bytes block) {
  Rijndael<BlockBytes>(std::span<const std::uint8_t, 32>(key)).EncryptBlock(std::span<std::uint8_t, BlockBytes>(block));
  return block;
}

template <std::size_t BlockBytes>
Bytes Decrypted(const Bytes& key, Bytes block) {
  Rijndael<BlockBytes>(std::span<const std::uint8_t, 32>(key)).DecryptBlock(std::span<std::uint8_t, BlockBytes>(block));
  return block;
}

// ECB over a single block is the plain block cipher, which makes it comparable with Encrypted<16>.
Bytes OpenSslAes256(const Bytes& key, Bytes block) {
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  int written = 0;
  EVP_EncryptInit_ex(context, EVP_aes_256_ecb(), nullptr, key.data(), nullptr);
  EVP_CIPHER_CTX_set_padding(context, 0);
  // Works in place on one whole block. With padding off nothing is held back, so all 16 bytes are
  // written here and no final call is needed.
  EVP_EncryptUpdate(context, block.data(), &written, block.data(), static_cast<int>(block.size()));
  EVP_CIPHER_CTX_free(context);
  EXPECT_EQ(written, 16);
  return block;
}

// Hexadecimal text, compared as text with what Hex returns.
struct KnownAnswer {
  std::string_view key, plain, cipher;
};

// With the 128-bit block this is AES-256: FIPS-197 appendix C.3 and the ECB-AES256
// blocks of NIST SP 800-38A, F.1.5.
constexpr KnownAnswer kAes256Vectors[] = {
    {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "00112233445566778899aabbccddeeff",
     "8ea2b7ca516745bfeafc49904b496089"},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", "6bc1bee22e409f96e93d7e117393172a",
     "f3eed1bdb5d2a03c064b5a7e3db181f8"},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", "ae2d8a571e03ac9c9eb76fac45af8e51",
     "591ccb10d410ed26dc5ba74a31362870"},
};

TEST(Rijndael, The128BitBlockMatchesThePublishedAes256Vectors) {
  for (const auto& vector : kAes256Vectors) {
    SCOPED_TRACE(vector.cipher);
    const Bytes key = FromHex(vector.key);
    EXPECT_EQ(Hex(Encrypted<16>(key, FromHex(vector.plain))), vector.cipher);
    EXPECT_EQ(Hex(Decrypted<16>(key, FromHex(vector.cipher))), vector.plain);
  }
}

TEST(Rijndael, The128BitBlockAgreesWithOpenSslAes256) {
  // The fixed seed repeats the same 64 keys and blocks on each run, so a failure can be
  // reproduced.
  std::mt19937 random(20240101);
  for (int i = 0; i < 64; ++i) {
    const Bytes key = SeededBytes(random, 32);
    const Bytes plain = SeededBytes(random, 16);
    const Bytes cipher = Encrypted<16>(key, plain);
    EXPECT_EQ(cipher, OpenSslAes256(key, plain));
    EXPECT_EQ(Decrypted<16>(key, cipher), plain);
  }
}

// The 256-bit block has no vectors from the standard; libmcrypt's Rijndael is the
// independent reference for its wider rows and longer key schedule.
TEST(Rijndael, The256BitBlockAgreesWithLibmcrypt) {
  using testing::McryptDirection;
  std::mt19937 random(20240102);
  for (int i = 0; i < 64; ++i) {
    const Bytes key = SeededBytes(random, 32);
    const Bytes plain = SeededBytes(random, 32);
    const Bytes cipher = Encrypted<32>(key, plain);
    EXPECT_EQ(cipher, testing::McryptRijndael256("ecb", key, {}, plain, McryptDirection::Encrypt));
    EXPECT_EQ(Decrypted<32>(key, cipher), plain);
    // Decrypts a block that never came from Encrypted. A round trip alone would also pass if both
    // directions shared the same mistake.
    EXPECT_EQ(Decrypted<32>(key, plain), testing::McryptRijndael256("ecb", key, {}, plain, McryptDirection::Decrypt));
  }
}

}  // namespace
}  // namespace engine::crypto
