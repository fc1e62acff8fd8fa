/*
 * Checks the CBC cipher against libmcrypt, then a text format built on top of it. The fixture
 * tests share one seeded key and IV and hand libmcrypt input that is already padded, so padding
 * and chaining are both compared. The later tests go through Encipher and Decipher, which join key
 * derivation, cipher and Base64. These two undo each other only while they agree on the layout of
 * salt, IV and cipher text and on the iteration count.
 */
#include "engine/services/crypto/RijndaelCbc.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/services/crypto/Base64.h"
#include "engine/services/crypto/CryptoTesting_test.h"
#include "engine/services/crypto/Pbkdf2.h"
#include "engine/services/crypto/RandomBytes.h"
#include "engine/services/crypto/Rijndael.h"

namespace engine::crypto {
namespace {

using testing::McryptDirection;
using testing::McryptRijndael256;
using testing::SeededBytes;

// Views the first 32 bytes without copying them, so bytes must hold at least 32 and outlive the
// use of the key.
RijndaelCbcKey KeyOf(const Bytes& bytes) { return RijndaelCbcKey(bytes.data(), kRijndaelCbcKeyBytes); }
RijndaelCbcIv IvOf(const Bytes& bytes) { return RijndaelCbcIv(bytes.data(), kRijndaelCbcBlockBytes); }

// The count runs from 1 to 32 and is also the value of each added byte: 31 bytes gain a single 1,
// while 32 bytes give 32 - 0 and gain a whole block of 32s.
Bytes Pkcs7Padded(Bytes text) {
  const std::size_t padding = 32 - text.size() % 32;
  text.insert(text.end(), padding, static_cast<std::uint8_t>(padding));
  return text;
}

class RijndaelCbcTest : public ::testing::Test {
 protected:
  // Must stay declared above key_ and iv_: members are initialised in this order and both draw
  // from the generator.
  std::mt19937 random_{20240103};
  const Bytes key_ = SeededBytes(random_, 32);
  const Bytes iv_ = SeededBytes(random_, 32);
};

TEST_F(RijndaelCbcTest, AgreesWithLibmcryptAndPadsToWholeBlocks) {
  // Lengths around the block edges: a full block of padding follows a whole block.
  for (const std::size_t length : {0u, 1u, 31u, 32u, 33u, 64u, 100u}) {
    SCOPED_TRACE(length);
    const Bytes plain = SeededBytes(random_, length);
    const Bytes cipher = RijndaelCbcEncrypt(KeyOf(key_), IvOf(iv_), plain);
    // 31 bytes give (0 + 1) * 32 = 32, 32 bytes give 64 and 100 bytes give 128.
    EXPECT_EQ(cipher.size(), (length / 32 + 1) * 32);
    EXPECT_EQ(cipher, McryptRijndael256("cbc", key_, iv_, Pkcs7Padded(plain), McryptDirection::Encrypt));
    EXPECT_EQ(RijndaelCbcDecrypt(KeyOf(key_), IvOf(iv_), cipher), plain);
  }
}

TEST_F(RijndaelCbcTest, RefusesCipherTextOfTheWrongShapeOrWithBadPadding) {
  // Deciphered last blocks whose padding is not PKCS7.
  Bytes zeroCount(32, 5);
  // The last byte holds the padding count, and 0 is not allowed because there is always at least
  // one byte of padding.
  zeroCount.back() = 0;
  // Each byte matches the count of 33, so only the limit of 32 can refuse this block.
  Bytes overlong(32, 33);
  Bytes uneven(32, 0xaa);
  // A count of 3 asks for three closing bytes of 3, but byte 29 is still 0xaa.
  uneven[31] = 3;
  uneven[30] = 3;
  const struct {
    const char* what;
    Bytes cipher;
  } cases[] = {
      {"empty", {}},
      {"short of a block", Bytes(31, 1)},
      {"a block and a byte", Bytes(33, 1)},
      {"padding count 0", McryptRijndael256("cbc", key_, iv_, zeroCount, McryptDirection::Encrypt)},
      {"padding count over a block", McryptRijndael256("cbc", key_, iv_, overlong, McryptDirection::Encrypt)},
      {"padding bytes differ", McryptRijndael256("cbc", key_, iv_, uneven, McryptDirection::Encrypt)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RijndaelCbcDecrypt(KeyOf(key_), IvOf(iv_), c.cipher), std::nullopt);
  }
}

// The enciphered preferences text: Base64 of salt (32) + IV (32) + cipher text, under
// a key derived from the pass phrase and the salt with 1000 iterations.
std::string Encipher(std::string_view plain, std::string_view passPhrase, const Bytes& salt, const Bytes& iv) {
  const auto key = Pbkdf2HmacSha1(passPhrase, salt, 1000, 32);
  // Salt and IV travel in the clear ahead of the cipher text, since Decipher needs both before it
  // can decrypt anything.
  Bytes whole = salt;
  whole.insert(whole.end(), iv.begin(), iv.end());
  const Bytes cipher = RijndaelCbcEncrypt(KeyOf(*key), IvOf(iv), Bytes(plain.begin(), plain.end()));
  whole.insert(whole.end(), cipher.begin(), cipher.end());
  return EncodeBase64(whole);
}

std::string EncipherWithFreshSaltAndIv(std::string_view plain, std::string_view passPhrase) {
  return Encipher(plain, passPhrase, RandomBytes(32).value(), RandomBytes(32).value());
}

std::optional<std::string> Decipher(std::string_view text, std::string_view passPhrase) {
  const auto whole = DecodeBase64(text);
  // The slices below need 32 + 32 bytes. Exactly 64 passes here with an empty cipher text, which
  // RijndaelCbcDecrypt then refuses.
  if (!whole || whole->size() < 64) return std::nullopt;
  const Bytes salt(whole->begin(), whole->begin() + 32);
  const Bytes iv(whole->begin() + 32, whole->begin() + 64);
  const auto key = Pbkdf2HmacSha1(passPhrase, salt, 1000, 32);
  const auto plain = RijndaelCbcDecrypt(KeyOf(*key), IvOf(iv), std::span(*whole).subspan(64));
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

// Takes the text apart without RijndaelCbcDecrypt, so the padding is seen rather than stripped: 32
// salt + 32 IV + 32 padding = 96 bytes.
TEST(EncipheredPreferencesText, TheEmptyTextIsSaltIvAndOneBlockOfPadding) {
  const auto whole = DecodeBase64(EncipherWithFreshSaltAndIv("", "qv.lst"));
  ASSERT_TRUE(whole.has_value());
  ASSERT_EQ(whole->size(), 96u);
  const Bytes salt(whole->begin(), whole->begin() + 32);
  const Bytes iv(whole->begin() + 32, whole->begin() + 64);
  Bytes lastBlock(whole->begin() + 64, whole->end());
  Rijndael<32>(KeyOf(Pbkdf2HmacSha1("qv.lst", salt, 1000, 32).value()))
      .DecryptBlock(std::span<std::uint8_t, 32>(lastBlock));
  // CBC mixes the first block with the IV before enciphering it, so the same XOR after the raw
  // block decryption brings the padding back.
  for (std::size_t i = 0; i < 32; ++i) lastBlock[i] ^= iv[i];
  EXPECT_EQ(lastBlock, Bytes(32, 32));
}

// The salt and IV are drawn anew for each call, so equal input gives different text, yet both
// decipher because each text carries its own pair. The 100 x's make the input span several blocks.
TEST(EncipheredPreferencesText, RoundTripsAndDiffersEachTime) {
  const std::string json = "{\"K\u00e9y\":[1,2.5],\"long\":\"" + std::string(100, 'x') + "\"}";
  const std::string first = EncipherWithFreshSaltAndIv(json, "qv.lst");
  const std::string second = EncipherWithFreshSaltAndIv(json, "qv.lst");
  EXPECT_NE(first, second);
  EXPECT_EQ(Decipher(first, "qv.lst"), json);
  EXPECT_EQ(Decipher(second, "qv.lst"), json);
}

TEST(EncipheredPreferencesText, FailsUnderAnotherPassPhraseOrWhenTooShort) {
  std::mt19937 random(20240104);  // fixed salt and IV: the wrong key's padding check is repeatable
  const std::string text = Encipher("{}", "qv.lst", SeededBytes(random, 32), SeededBytes(random, 32));
  EXPECT_EQ(Decipher(text, "qv.lst"), "{}");
  // A wrong key leaves random-looking bytes, and a last byte of 1 alone would pass as padding
  // about once in 256 keys, hence the fixed seed.
  EXPECT_EQ(Decipher(text, "another pass phrase"), std::nullopt);
  // 84 characters are 21 whole Base64 groups of 3 bytes, so the text still decodes and it is the
  // 64-byte minimum that refuses it.
  EXPECT_EQ(Decipher(text.substr(0, 84), "qv.lst"), std::nullopt);  // 63 decoded bytes
}

}  // namespace
}  // namespace engine::crypto
