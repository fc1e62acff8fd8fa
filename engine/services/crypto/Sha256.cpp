/*
 * Computes SHA-256 and compares byte runs through OpenSSL.
 */
#include "engine/services/crypto/Sha256.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace engine::crypto {

Bytes Sha256(std::string_view data) {
  Bytes digest(SHA256_DIGEST_LENGTH);
  SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());
  return digest;
}

bool EqualInConstantTime(const Bytes& a, const Bytes& b) {
  // The sizes must match first, because CRYPTO_memcmp reads a.size() bytes from both runs.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine::crypto
