#include "engine/services/database/HiddenCharacters.h"

#include <algorithm>

namespace engine::database {

std::span<const CodePointRange> HiddenCharacterRanges() {
  static constexpr CodePointRange kHidden[] = {
      {0x0000, 0x001f},   {0x007f, 0x00a0},    {0x00ad, 0x00ad}, {0x034f, 0x034f},   {0x061c, 0x061c},
      {0x115f, 0x1160},   {0x180e, 0x180e},    {0x200b, 0x200f}, {0x2028, 0x202e},   {0x2060, 0x206f},
      {0x2800, 0x2800},   {0x3164, 0x3164},    {0xe000, 0xf8ff}, {0xfdd0, 0xfdef},   {0xfe00, 0xfe0f},
      {0xfeff, 0xfeff},   {0xffa0, 0xffa0},    {0xfff9, 0xfffb}, {0x1d173, 0x1d17a}, {0xe0000, 0xe007f},
      {0xe0100, 0xe01ef}, {0xf0000, 0x10ffff},
  };
  return kHidden;
}

bool IsHiddenCharacter(char32_t c) {
  if ((c & 0xfffe) == 0xfffe) return true;  // U+xFFFE and U+xFFFF of every plane
  const auto ranges = HiddenCharacterRanges();
  return std::any_of(ranges.begin(), ranges.end(),
                     [c](const CodePointRange& range) { return c >= range.first && c <= range.last; });
}

}  // namespace engine::database
