/*
 * Computes the code with one OpenSSL call into a buffer large enough for any digest.
 */
#include "engine/services/crypto/HmacSha256.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace engine::crypto {

Bytes HmacSha256(const Bytes& key, std::string_view message) {
  Bytes digest(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &length))
    throw std::runtime_error("cannot compute an HMAC-SHA256");
  // SHA-256 fills 32 bytes; the rest of the buffer is cut off.
  digest.resize(length);
  return digest;
}

}  // namespace engine::crypto
