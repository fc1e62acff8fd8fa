#include "engine/services/signin/EmailAddress.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "engine/services/database/HiddenCharacters.h"

namespace engine::signin {
namespace {

constexpr std::string_view kSurroundingSpace = " \t\n\v\f\r";

using Range = std::pair<char32_t, char32_t>;

bool InAny(char32_t point, const auto& ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [point](const Range& range) { return point >= range.first && point <= range.second; });
}

// The scripts whose letters pass for each other's: Latin, Greek, Cyrillic.
constexpr std::array<Range, 4> kLatin{{{'A', 'Z'}, {'a', 'z'}, {0xc0, 0x24f}, {0x1e00, 0x1eff}}};
constexpr std::array<Range, 2> kGreek{{{0x370, 0x3ff}, {0x1f00, 0x1fff}}};
constexpr std::array<Range, 4> kCyrillic{{{0x400, 0x52f}, {0x1c80, 0x1c8f}, {0x2de0, 0x2dff}, {0xa640, 0xa69f}}};

bool IsSpaceOrControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7f;
}

// The code points of well-formed UTF-8; nothing for a text that is not.
std::optional<std::u32string> CodePoints(std::string_view text) {
  std::u32string points;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xe0) == 0xc0 ? 2
                               : (lead & 0xf0) == 0xe0 ? 3
                               : (lead & 0xf8) == 0xf0 ? 4
                                                       : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    char32_t point = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xc0) != 0x80) return std::nullopt;
      point = (point << 6) | (next & 0x3f);
    }
    constexpr std::array<char32_t, 5> kShortest{0, 0, 0x80, 0x800, 0x10000};
    if ((length > 1 && point < kShortest[length]) || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff))
      return std::nullopt;
    points += point;
    at += length;
  }
  return points;
}

bool MixesScripts(std::u32string_view part) {
  const auto holds = [part](const auto& script) {
    return std::any_of(part.begin(), part.end(), [&script](char32_t point) { return InAny(point, script); });
  };
  return int{holds(kLatin)} + int{holds(kGreek)} + int{holds(kCyrillic)} > 1;
}

// True for well-formed UTF-8 without a hidden character (those no stored key holds either), which
// shows as nothing or as a space (white space, format and other default-ignorable characters, the
// braille blank), so that an address holding one looks like another, or is a private-use or
// non-character code point. The shared server refuses the same (signin_normalized_email).
bool HoldsOnlyVisibleUtf8(std::string_view text) {
  const auto points = CodePoints(text);
  return points && std::none_of(points->begin(), points->end(), database::IsHiddenCharacter);
}

// True for one "@" between a name and a domain, with no space, control or invisible code point,
// and neither part mixing scripts.
bool IsPlainAddress(std::string_view text) {
  const auto at = text.find('@');
  if (text.size() > kLongestEmail || at == 0 || at == std::string_view::npos || at + 1 == text.size() ||
      text.find('@', at + 1) != std::string_view::npos || std::any_of(text.begin(), text.end(), IsSpaceOrControl) ||
      !HoldsOnlyVisibleUtf8(text))
    return false;
  const std::u32string points = *CodePoints(text);
  const std::u32string_view all(points);
  const auto split = all.find(U'@');
  return !MixesScripts(all.substr(0, split)) && !MixesScripts(all.substr(split + 1));
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kSurroundingSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSurroundingSpace) - first + 1);
}

}  // namespace

std::optional<std::string> NormalizedEmail(std::string_view text) {
  text = Trimmed(text);
  if (!HoldsOnlyVisibleUtf8(text)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString plain = nfkc->normalize(icu::UnicodeString::fromUTF8(text), status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string email;
  plain.toLower(icu::Locale::getRoot()).toUTF8String(email);
  // What the compatibility forms became must be an address too ("＠" is an "@").
  if (!IsPlainAddress(email)) return std::nullopt;
  return email;
}

std::optional<std::string> NewEmail(std::string_view text) {
  std::optional<std::string> email = NormalizedEmail(text);
  if (email && std::any_of(email->begin(), email->end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return std::nullopt;
  return email;
}

std::optional<std::string> OlderEmailForm(std::string_view text) {
  if (!NormalizedEmail(text)) return std::nullopt;
  std::string email(Trimmed(text));
  for (char& c : email)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return email;
}

}  // namespace engine::signin
