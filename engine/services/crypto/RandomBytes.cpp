/*
 * Fills a buffer from OpenSSL's generator and returns it only on success.
 */
#include "engine/services/crypto/RandomBytes.h"

#include <openssl/rand.h>

namespace engine::crypto {

std::optional<Bytes> RandomBytes(std::size_t count) {
  Bytes bytes(count);
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) return std::nullopt;
  return bytes;
}

}  // namespace engine::crypto
