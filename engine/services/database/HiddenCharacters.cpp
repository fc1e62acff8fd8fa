/*
 * Decodes UTF-8 strictly, one sequence at a time, and refuses text at the first malformed sequence
 * or hidden code point. Each decoded value goes through IsHiddenCharacter, which scans the
 * constant range table. Empty text passes.
 */
#include "engine/services/database/HiddenCharacters.h"

#include <algorithm>

namespace engine::database {

std::span<const CodePointRange> HiddenCharacterRanges() {
  // Static storage keeps the returned span valid after the call. Both ends of a range are
  // included.
  static constexpr CodePointRange kHidden[] = {
      {0x0000, 0x001f},   {0x007f, 0x00a0},   {0x00ad, 0x00ad},    {0x034f, 0x034f},   {0x0600, 0x0605},
      {0x061c, 0x061c},   {0x06dd, 0x06dd},   {0x070f, 0x070f},    {0x0890, 0x0891},   {0x08e2, 0x08e2},
      {0x115f, 0x1160},   {0x1680, 0x1680},   {0x17b4, 0x17b5},    {0x180b, 0x180f},   {0x2000, 0x200f},
      {0x2028, 0x202f},   {0x205f, 0x206f},   {0x2800, 0x2800},    {0x3000, 0x3000},   {0x3164, 0x3164},
      {0xe000, 0xf8ff},   {0xfdd0, 0xfdef},   {0xfe00, 0xfe0f},    {0xfeff, 0xfeff},   {0xffa0, 0xffa0},
      {0xfff0, 0xfffb},   {0x110bd, 0x110bd}, {0x110cd, 0x110cd},  {0x13430, 0x1343f}, {0x1bca0, 0x1bca3},
      {0x1d173, 0x1d17a}, {0xe0000, 0xe0fff}, {0xf0000, 0x10ffff},
  };
  return kHidden;
}

bool HoldsOnlyVisible(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Zero marks a byte that cannot start a sequence: a stray continuation byte, or 0xf8 and
    // above.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xe  ? 3
                               : (lead >> 3) == 0x1e ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size()) return false;
    // Keeps the lead byte's payload bits: for length 3 the mask is 0x7f >> 3 = 0x0f.
    char32_t c = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xc0) != 0x80) return false;
      c = (c << 6) | (next & 0x3f);
    }
    // Indexed by length, to refuse overlong forms: c0 af decodes to 0x2f, below the 0x80 that two
    // bytes require.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff) || IsHiddenCharacter(c)) return false;
    at += length;
  }
  return true;
}

bool IsHiddenCharacter(char32_t c) {
  // The mask drops the plane and the lowest bit, so 0x1ffff gives 0xfffe as well.
  if ((c & 0xfffe) == 0xfffe) return true;  // U+xFFFE and U+xFFFF of every plane
  const auto ranges = HiddenCharacterRanges();
  return std::any_of(ranges.begin(), ranges.end(),
                     [c](const CodePointRange& range) { return c >= range.first && c <= range.last; });
}

}  // namespace engine::database
