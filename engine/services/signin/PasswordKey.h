#pragma once
// A password is never kept: only a key stretched from it with PBKDF2 and a random salt,
// and the directory keeps only the SHA-256 of that key.
#include <string>

namespace engine::signin {

struct PasswordKey {
  std::string saltHex;
  std::string keyHex;

  static PasswordKey WithNewSalt(const std::string& password);
  static PasswordKey WithSalt(const std::string& password, const std::string& saltHex);
  // What the directory stores and compares: SHA-256 of the key, as raw bytes.
  std::string Check() const;
};

}  // namespace engine::signin
