/*
 * Encrypts text under a pass phrase into one self-contained Base64 record and reads such records
 * back. Encrypt lays out salt, vector and cipher text at byte offsets 0, 32 and 64, and Decrypt
 * cuts at the same offsets. Both get their key from DeriveKey, so they agree only while pass
 * phrase, salt and iteration count are the same. Nothing is kept between calls.
 */
#include "game/foundation/store/CryptoScript.h"

#include <span>
#include <stdexcept>

#include "engine/services/crypto/Base64.h"
#include "engine/services/crypto/Pbkdf2.h"
#include "engine/services/crypto/RandomBytes.h"
#include "engine/services/crypto/RijndaelCbc.h"

namespace {

// 256 / 8 = 32. The record's offsets are multiples of this, so another Keysize makes stored
// records unreadable.
constexpr std::size_t kChunkBytes = CryptoScript::Keysize / 8;  // salt, vector, key and block alike

engine::crypto::Bytes DeriveKey(std::string_view passPhrase, std::span<const std::uint8_t> salt) {
  // Only fails for fewer than one iteration.
  return *engine::crypto::Pbkdf2HmacSha1(passPhrase, salt, CryptoScript::DerivationIterations, kChunkBytes);
}

// Borrows 32 bytes without a bounds check: the caller guarantees offset + 32 bytes, and the bytes
// must outlive the view.
std::span<const std::uint8_t, kChunkBytes> Chunk(const engine::crypto::Bytes& bytes, std::size_t offset) {
  return std::span<const std::uint8_t, kChunkBytes>(bytes.data() + offset, kChunkBytes);
}

}  // namespace

engine::crypto::Bytes CryptoScript::Generate256BitsOfRandomEntropy() {
  std::optional<engine::crypto::Bytes> bytes = engine::crypto::RandomBytes(kChunkBytes);
  if (!bytes) throw std::runtime_error("CryptoScript: the system's random generator is unavailable");
  return std::move(*bytes);
}

std::string CryptoScript::Encrypt(std::string_view plainText, std::string_view passPhrase) {
  engine::crypto::Bytes whole = Generate256BitsOfRandomEntropy();  // salt
  const engine::crypto::Bytes iv = Generate256BitsOfRandomEntropy();
  whole.insert(whole.end(), iv.begin(), iv.end());
  // The view into whole ends with this call, before the insert below can move the buffer.
  const engine::crypto::Bytes key = DeriveKey(passPhrase, Chunk(whole, 0));
  const auto* plain = reinterpret_cast<const std::uint8_t*>(plainText.data());
  const engine::crypto::Bytes cipher =
      engine::crypto::RijndaelCbcEncrypt(Chunk(key, 0), Chunk(iv, 0), std::span(plain, plainText.size()));
  whole.insert(whole.end(), cipher.begin(), cipher.end());
  return engine::crypto::EncodeBase64(whole);
}

std::optional<std::string> CryptoScript::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
  const std::optional<engine::crypto::Bytes> whole = engine::crypto::DecodeBase64(cipherText);
  // Both Chunk calls below rely on these 64 bytes. A record of exactly 64 passes with an empty
  // cipher text, which the decryption then refuses.
  if (!whole || whole->size() < 2 * kChunkBytes) return std::nullopt;
  const engine::crypto::Bytes key = DeriveKey(passPhrase, Chunk(*whole, 0));
  const std::span<const std::uint8_t> cipher(whole->data() + 2 * kChunkBytes, whole->size() - 2 * kChunkBytes);
  const std::optional<engine::crypto::Bytes> plain =
      engine::crypto::RijndaelCbcDecrypt(Chunk(key, 0), Chunk(*whole, kChunkBytes), cipher);
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}
