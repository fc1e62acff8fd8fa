/*
 * Turns a password and a hex salt into a key, and the key into the hash that is compared. A new
 * password takes a random salt through WithNewSalt; a later check has to pass the stored salt to
 * WithSalt, as another salt gives another key.
 */
#include "engine/services/signin/PasswordKey.h"

#include <stdexcept>

#include "engine/services/crypto/HexText.h"
#include "engine/services/crypto/Pbkdf2.h"
#include "engine/services/crypto/Sha256.h"
#include "engine/services/signin/UserDirectory.h"

namespace engine::signin {
namespace {

// Keys stored under one count and length match no key stretched with others.
constexpr int kIterations = 60000;
constexpr std::size_t kKeyLength = 20;  // one SHA-1 block: longer keys cost more without adding strength

crypto::Bytes FromHex(const std::string& hex) {
  auto bytes = crypto::BytesFromHex(hex);
  if (!bytes) throw SignInError("a stored password key is damaged");
  return *bytes;
}

}  // namespace

PasswordKey PasswordKey::WithNewSalt(const std::string& password) { return WithSalt(password, crypto::RandomHex(16)); }

PasswordKey PasswordKey::WithSalt(const std::string& password, const std::string& saltHex) {
  const auto key = crypto::Pbkdf2HmacSha1(password, FromHex(saltHex), kIterations, kKeyLength);
  if (!key) throw SignInError("cannot stretch the password");
  return {saltHex, crypto::ToHex(*key)};
}

std::string PasswordKey::Check() const {
  const crypto::Bytes key = FromHex(keyHex);
  // Hashes the 20 decoded bytes, not their 40 hex digits.
  const crypto::Bytes digest = crypto::Sha256(std::string_view(reinterpret_cast<const char*>(key.data()), key.size()));
  return std::string(digest.begin(), digest.end());
}

}  // namespace engine::signin
