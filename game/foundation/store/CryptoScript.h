#pragma once
// The password-based cipher of the side file: Base64 of salt (32 bytes), initialisation
// vector (32 bytes) and the Rijndael cipher text (256-bit key and block, CBC, PKCS7), the key
// derived from the pass phrase and the salt by PBKDF2-HMAC-SHA1.
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/crypto/Bytes.h"

class CryptoScript {
 public:
  static constexpr int Keysize = 256;  // bits, of the key and of the block
  static constexpr int DerivationIterations = 1000;

  // A fresh salt and vector each call, so the same text never enciphers the same way twice.
  // Throws std::runtime_error when the system's random generator is unavailable.
  static std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
  // Empty when the text is not Base64, too short, not whole blocks, or its padding is wrong
  // (another pass phrase, as a rule).
  static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase);
  static engine::crypto::Bytes Generate256BitsOfRandomEntropy();
};
