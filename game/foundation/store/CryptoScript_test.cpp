/*
 * Checks the cipher in both directions against OpenSSL and libmcrypt, so that an error made alike
 * in Encrypt and Decrypt cannot hide behind a round trip. One test takes apart what Encrypt wrote,
 * another gives Decrypt a record built by IndependentEncrypt. The remaining tests cover lengths
 * around the block size and texts that must be refused.
 */
#include "game/foundation/store/CryptoScript.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "engine/services/crypto/Base64.h"
#include "engine/services/crypto/CryptoTesting_test.h"

namespace {

using engine::crypto::Bytes;
using engine::crypto::testing::McryptDirection;
using engine::crypto::testing::McryptRijndael256;

// The side file's format built from other implementations: OpenSSL's PBKDF2 and Base64,
// libmcrypt's Rijndael-256, padding by hand.
std::string IndependentEncrypt(const std::string& plain, const std::string& passPhrase, const Bytes& salt,
                               const Bytes& iv) {
  Bytes key(32);
  PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                         static_cast<int>(salt.size()), 1000, 32, key.data());
  Bytes data(plain.begin(), plain.end());
  // The padding runs from 1 to 32 bytes and is never absent: 40 bytes of text get 24, while 32
  // bytes get a whole further block.
  const std::size_t padding = 32 - data.size() % 32;
  data.insert(data.end(), padding, static_cast<std::uint8_t>(padding));
  Bytes whole = salt;
  whole.insert(whole.end(), iv.begin(), iv.end());
  const Bytes cipher = McryptRijndael256("cbc", key, iv, data, McryptDirection::Encrypt);
  whole.insert(whole.end(), cipher.begin(), cipher.end());
  // Four characters for every three bytes, rounded up: 96 bytes give 128. EVP_EncodeBlock also
  // writes a closing zero, which falls on the string's own terminator.
  std::string text(4 * ((whole.size() + 2) / 3), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), whole.data(), static_cast<int>(whole.size()));
  return text;
}

// Consecutive values make a mix-up visible: Filled(1) is 1 to 32 and Filled(100) is 100 to 131, so
// a swapped salt and vector would not pass.
Bytes Filled(std::uint8_t first) {
  Bytes bytes(32);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
  return bytes;
}

TEST(CryptoScript, EmptyTextIsSaltVectorAndOneBlockOfPadding) {
  const std::string text = CryptoScript::Encrypt("", "qv.lst");
  const std::optional<Bytes> whole = engine::crypto::DecodeBase64(text);
  ASSERT_TRUE(whole);
  ASSERT_EQ(whole->size(), 96u);

  // Deciphered by libmcrypt under the key OpenSSL derives, the block is 32 bytes of 32.
  const Bytes salt(whole->begin(), whole->begin() + 32);
  const Bytes iv(whole->begin() + 32, whole->begin() + 64);
  const Bytes cipher(whole->begin() + 64, whole->end());
  Bytes key(32);
  PKCS5_PBKDF2_HMAC_SHA1("qv.lst", 6, salt.data(), 32, 1000, 32, key.data());
  // The padding is still there after this decryption, so the expected value is 32 bytes that each
  // hold 32.
  EXPECT_EQ(McryptRijndael256("cbc", key, iv, cipher, McryptDirection::Decrypt), Bytes(32, 32));
}

TEST(CryptoScript, RoundTripsEveryLengthWithFreshSaltAndVector) {
  for (const std::string& plain : {std::string(), std::string("{}"), std::string(31, 'a'), std::string(32, 'b'),
                                   std::string(33, 'c'), std::string("{\"name\":\"Åsa 日本\"}")}) {
    const std::string first = CryptoScript::Encrypt(plain, "qv.lst");
    const std::string second = CryptoScript::Encrypt(plain, "qv.lst");
    EXPECT_NE(first, second) << plain;
    EXPECT_EQ(CryptoScript::Decrypt(first, "qv.lst"), plain);
    EXPECT_EQ(CryptoScript::Decrypt(second, "qv.lst"), plain);
    // Lengths are in bytes: 31 gives 1 block, 32 and 33 give 2, because a full block is followed
    // by one of padding.
    const std::size_t blocks = plain.size() / 32 + 1;
    EXPECT_EQ(engine::crypto::DecodeBase64(first)->size(), 64 + 32 * blocks) << plain;
  }
}

TEST(CryptoScript, ReadsTextsOfAnIndependentImplementation) {
  const std::string plain = "{\"level\":12,\"name\":\"pilot\",\"ratio\":0.39}";
  const std::string text = IndependentEncrypt(plain, "qv.lst", Filled(1), Filled(100));
  EXPECT_EQ(CryptoScript::Decrypt(text, "qv.lst"), plain);
}

TEST(CryptoScript, RefusesDamagedAndForeignTexts) {
  // The fixed salt and vector keep the case of the other pass phrase repeatable, since a wrong key
  // can by chance leave bytes that look like valid padding. The 7 bytes of text make a 96-byte
  // record, so the cuts below leave 63, 64 and 95 bytes.
  const std::string good = IndependentEncrypt("{\"a\":1}", "qv.lst", Filled(7), Filled(50));
  const Bytes whole = *engine::crypto::DecodeBase64(good);
  const auto encoded = [](const Bytes& bytes) { return engine::crypto::EncodeBase64(bytes); };
  const struct {
    const char* what;
    std::string text;
    std::string passPhrase;
  } cases[] = {
      {"not Base64", "@@ not base64 @@", "qv.lst"},
      {"shorter than salt and vector", encoded(Bytes(whole.begin(), whole.begin() + 63)), "qv.lst"},
      {"no cipher text", encoded(Bytes(whole.begin(), whole.begin() + 64)), "qv.lst"},
      {"cipher text not whole blocks", encoded(Bytes(whole.begin(), whole.end() - 1)), "qv.lst"},
      {"another pass phrase", good, "another"},
  };
  for (const auto& c : cases) EXPECT_EQ(CryptoScript::Decrypt(c.text, c.passPhrase), std::nullopt) << c.what;
}

}  // namespace
