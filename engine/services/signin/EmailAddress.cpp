#include "engine/services/signin/EmailAddress.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace engine::signin {
namespace {

constexpr std::string_view kSurroundingSpace = " \t\n\v\f\r";

// The code points beyond ASCII that show as nothing or as a space, so that an address holding
// one looks like another: the C1 controls, the white space and the format characters (from
// and to, inclusive). The shared server refuses the same (signin_normalized_email).
constexpr std::array<std::pair<char32_t, char32_t>, 16> kInvisible{{{0x80, 0xa0},
                                                                    {0xad, 0xad},
                                                                    {0x600, 0x605},
                                                                    {0x61c, 0x61c},
                                                                    {0x6dd, 0x6dd},
                                                                    {0x70f, 0x70f},
                                                                    {0x1680, 0x1680},
                                                                    {0x180e, 0x180e},
                                                                    {0x2000, 0x200f},
                                                                    {0x2028, 0x202f},
                                                                    {0x205f, 0x2064},
                                                                    {0x2066, 0x206f},
                                                                    {0x3000, 0x3000},
                                                                    {0xfeff, 0xfeff},
                                                                    {0xfff9, 0xfffb},
                                                                    {0xe0000, 0xe007f}}};

bool IsSpaceOrControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7f;
}

// True when the text is well-formed UTF-8 with no invisible code point.
bool HoldsOnlyVisibleUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xe0) == 0xc0 ? 2
                               : (lead & 0xf0) == 0xe0 ? 3
                               : (lead & 0xf8) == 0xf0 ? 4
                                                       : 0;
    if (length == 0 || at + length > text.size()) return false;
    char32_t point = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xc0) != 0x80) return false;
      point = (point << 6) | (next & 0x3f);
    }
    constexpr std::array<char32_t, 5> kShortest{0, 0, 0x80, 0x800, 0x10000};
    if ((length > 1 && point < kShortest[length]) || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff))
      return false;
    if (std::any_of(kInvisible.begin(), kInvisible.end(),
                    [point](const auto& range) { return point >= range.first && point <= range.second; }))
      return false;
    at += length;
  }
  return true;
}

}  // namespace

std::optional<std::string> NormalizedEmail(std::string_view text) {
  const auto first = text.find_first_not_of(kSurroundingSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSurroundingSpace) - first + 1);
  const auto at = text.find('@');
  if (text.size() > kLongestEmail || at == 0 || at == std::string_view::npos || at + 1 == text.size() ||
      text.find('@', at + 1) != std::string_view::npos || std::any_of(text.begin(), text.end(), IsSpaceOrControl) ||
      !HoldsOnlyVisibleUtf8(text))
    return std::nullopt;
  std::string email(text);
  for (char& c : email)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return email;
}

}  // namespace engine::signin
