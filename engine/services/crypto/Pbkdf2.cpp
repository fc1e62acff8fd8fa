/*
 * Derives the key with OpenSSL once the iteration count is checked.
 */
#include "engine/services/crypto/Pbkdf2.h"

#include <openssl/evp.h>

namespace engine::crypto {

std::optional<Bytes> Pbkdf2HmacSha1(std::string_view passPhrase, std::span<const std::uint8_t> salt, int iterations,
                                    std::size_t length) {
  if (iterations < 1) return std::nullopt;
  Bytes key(length);
  const int ok =
      PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                             static_cast<int>(salt.size()), iterations, static_cast<int>(length), key.data());
  // This failure looks the same to the caller as a refused iteration count.
  if (ok != 1) return std::nullopt;
  return key;
}

}  // namespace engine::crypto
