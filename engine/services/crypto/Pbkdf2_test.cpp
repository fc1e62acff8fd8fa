/*
 * Checks derived keys against published vectors as hex text, and checks that iteration counts of
 * zero and below give no key.
 */
#include "engine/services/crypto/Pbkdf2.h"

#include <gtest/gtest.h>

#include "engine/services/crypto/CryptoTesting_test.h"

namespace engine::crypto {
namespace {

using testing::Hex;

// The inputs are views with a length of their own, because a plain literal would end at its first
// zero byte; hence the explicit 9 and 5 in the last vector.
struct Pbkdf2Case {
  std::string_view passPhrase;
  std::string_view salt;
  int iterations;
  std::string_view derivedHex;
};

// RFC 6070 (PBKDF2-HMAC-SHA1), including an output longer than one SHA-1 block and
// inputs with zero bytes inside.
constexpr Pbkdf2Case kRfcVectors[] = {
    {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
    {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
    {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
    {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
     "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
    {std::string_view("pass\0word", 9), std::string_view("sa\0lt", 5), 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
};

TEST(Pbkdf2HmacSha1, MatchesTheRfcVectors) {
  for (const auto& vector : kRfcVectors) {
    SCOPED_TRACE(vector.derivedHex);
    const Bytes salt(vector.salt.begin(), vector.salt.end());
    // Two hex digits make one byte, so the expected text also sets the length asked for: 40 digits
    // ask for 20 bytes.
    const auto key = Pbkdf2HmacSha1(vector.passPhrase, salt, vector.iterations, vector.derivedHex.size() / 2);
    // Stops the test here, since the next line dereferences the key.
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(Hex(*key), vector.derivedHex);
  }
}

TEST(Pbkdf2HmacSha1, RefusesFewerThanOneIteration) {
  const Bytes salt(32, 7);
  EXPECT_EQ(Pbkdf2HmacSha1("qv.lst", salt, 0, 32), std::nullopt);
  EXPECT_EQ(Pbkdf2HmacSha1("qv.lst", salt, -5, 32), std::nullopt);
}

}  // namespace
}  // namespace engine::crypto
