/*
 * Holds SHA-256 and HMAC-SHA-256 against published values, then checks the byte comparison and the
 * hexadecimal helpers that go with them.
 */
#include "engine/services/crypto/Sha256.h"

#include <gtest/gtest.h>

#include "engine/services/crypto/CryptoTesting_test.h"
#include "engine/services/crypto/HexText.h"
#include "engine/services/crypto/HmacSha256.h"

namespace engine::crypto {
namespace {

using testing::FromHex;

TEST(Sha256, MatchesThePublishedDigests) {
  EXPECT_EQ(Sha256(""), FromHex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
  EXPECT_EQ(Sha256("abc"), FromHex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

// RFC 4231, test cases 2 and 6 (a key longer than the block is hashed first).
TEST(HmacSha256, MatchesThePublishedMacs) {
  EXPECT_EQ(HmacSha256(Bytes{'J', 'e', 'f', 'e'}, "what do ya want for nothing?"),
            FromHex("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
  // 131 bytes exceed the 64-byte block of SHA-256, which takes the path where the key's digest
  // replaces the key.
  EXPECT_EQ(HmacSha256(Bytes(131, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First"),
            FromHex("60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"));
}

TEST(Sha256, ConstantTimeEqualityNeedsTheSameLengthAndBytes) {
  EXPECT_TRUE(EqualInConstantTime({1, 2, 3}, {1, 2, 3}));
  EXPECT_FALSE(EqualInConstantTime({1, 2, 3}, {1, 2, 4}));
  // The shorter run is a prefix of the longer, so only the length tells them apart.
  EXPECT_FALSE(EqualInConstantTime({1, 2}, {1, 2, 3}));
}

TEST(HexText, WritesLowerCaseDigitPairsAndRandomTokensOfTheAskedLength) {
  EXPECT_EQ(ToHex({0x00, 0x9f, 0xa0, 0xff}), "009fa0ff");
  // Reading accepts both letter cases, though ToHex writes only lower case.
  EXPECT_EQ(BytesFromHex("009FA0ff"), (Bytes{0x00, 0x9f, 0xa0, 0xff}));
  // An odd digit leaves half a byte, and z is no digit: the whole text is refused, not cut short.
  EXPECT_EQ(BytesFromHex("abc"), std::nullopt);
  EXPECT_EQ(BytesFromHex("zz"), std::nullopt);
  const std::string token = RandomHex(16);
  // The argument counts bytes, and each takes two digits.
  EXPECT_EQ(token.size(), 32u);
  EXPECT_NE(token, RandomHex(16));
}

}  // namespace
}  // namespace engine::crypto
