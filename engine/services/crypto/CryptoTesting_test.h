#pragma once
// Helpers shared by the crypto tests.
#include <gtest/gtest.h>
#include <mcrypt.h>

#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "engine/services/crypto/Bytes.h"

namespace engine::crypto::testing {

inline std::string Hex(const Bytes& bytes) {
  std::string text;
  char digits[3];
  for (const auto byte : bytes) {
    std::snprintf(digits, sizeof digits, "%02x", byte);
    text += digits;
  }
  return text;
}

inline Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

inline Bytes SeededBytes(std::mt19937& random, std::size_t count) {
  Bytes bytes(count);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

// libmcrypt's "rijndael-256" (256-bit key, 256-bit block), an implementation
// independent of ours, to compare against. No padding: the data must be whole
// 32-byte blocks.

enum class McryptDirection { Encrypt, Decrypt };

// `mode` is "ecb" (iv ignored) or "cbc".
inline Bytes McryptRijndael256(const char* mode, Bytes key, Bytes iv, Bytes data, McryptDirection direction) {
  MCRYPT module = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>(mode), nullptr);
  const bool opened = module != MCRYPT_FAILED;
  EXPECT_TRUE(opened);
  if (!opened) return {};
  iv.resize(32);
  EXPECT_EQ(mcrypt_generic_init(module, key.data(), static_cast<int>(key.size()), iv.data()), 0);
  const int length = static_cast<int>(data.size());
  const int failed = direction == McryptDirection::Encrypt ? mcrypt_generic(module, data.data(), length)
                                                           : mdecrypt_generic(module, data.data(), length);
  EXPECT_EQ(failed, 0);
  mcrypt_generic_deinit(module);
  mcrypt_module_close(module);
  return data;
}

}  // namespace engine::crypto::testing
