/*
 * Chains the block cipher over a padded copy of the input: each plain block is xored with the
 * cipher block before it, or with the IV for the first. Decryption reverses this, then checks and
 * strips the padding.
 */
#include "engine/services/crypto/RijndaelCbc.h"

#include <algorithm>

#include "engine/services/crypto/Rijndael.h"

namespace engine::crypto {
namespace {

constexpr std::size_t kBlock = kRijndaelCbcBlockBytes;
using Cipher = Rijndael<kBlock>;

std::span<std::uint8_t, kBlock> BlockAt(Bytes& bytes, std::size_t offset) {
  return std::span<std::uint8_t, kBlock>(bytes.data() + offset, kBlock);
}

void XorInto(std::span<std::uint8_t, kBlock> block, std::span<const std::uint8_t, kBlock> with) {
  for (std::size_t i = 0; i < kBlock; ++i) block[i] ^= with[i];
}

// The count of padding bytes at the end of a deciphered text, or 0 when they are not PKCS7.
std::size_t PaddingOf(const Bytes& text) {
  // Needs a text that is not empty; the decrypting caller refuses empty input first.
  const std::size_t count = text.back();
  if (count == 0 || count > kBlock) return 0;
  const bool uniform = std::all_of(text.end() - static_cast<std::ptrdiff_t>(count), text.end(),
                                   [count](std::uint8_t byte) { return byte == count; });
  return uniform ? count : 0;
}

}  // namespace

Bytes RijndaelCbcEncrypt(RijndaelCbcKey key, RijndaelCbcIv iv, std::span<const std::uint8_t> plain) {
  // Ranges from 1 to kBlock: input that already fills whole blocks gains one more, so there is
  // always padding to remove.
  const std::size_t padding = kBlock - plain.size() % kBlock;
  Bytes text(plain.begin(), plain.end());
  text.insert(text.end(), padding, static_cast<std::uint8_t>(padding));

  const Cipher cipher(key);
  std::span<const std::uint8_t, kBlock> chain = iv;
  for (std::size_t offset = 0; offset < text.size(); offset += kBlock) {
    const auto block = BlockAt(text, offset);
    XorInto(block, chain);
    cipher.EncryptBlock(block);
    // chain now views the cipher block inside text, so text must not be resized during the loop.
    chain = block;
  }
  return text;
}

std::optional<Bytes> RijndaelCbcDecrypt(RijndaelCbcKey key, RijndaelCbcIv iv, std::span<const std::uint8_t> cipher) {
  if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
  Bytes text(cipher.begin(), cipher.end());

  const Cipher decipher(key);
  for (std::size_t offset = 0; offset < text.size(); offset += kBlock) {
    const auto block = BlockAt(text, offset);
    decipher.DecryptBlock(block);
    // The previous block in text is already deciphered, so its cipher bytes come from the
    // untouched input.
    XorInto(block, offset == 0 ? iv : cipher.subspan(offset - kBlock).first<kBlock>());
  }
  const std::size_t padding = PaddingOf(text);
  if (padding == 0) return std::nullopt;
  text.resize(text.size() - padding);
  return text;
}

}  // namespace engine::crypto
