/*
 * Walks the text once, copying tags, mapping ASCII bytes directly, and decoding, mapping and
 * re-encoding longer UTF-8 sequences. Malformed bytes pass through one at a time.
 */
#include "game/foundation/localization/UpperText.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>
#include <utility>

namespace language {
namespace {

// The C library's Unicode case tables; without them only ASCII letters change.
locale_t UnicodeLocale() {
  // Created once and kept for the life of the process. newlocale returns null when the locale is
  // not available, and Upper then leaves the character unchanged.
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

char32_t Upper(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
  locale_t locale = UnicodeLocale();
  return locale ? static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale)) : c;
}

// The code point of the UTF-8 sequence at text[i] and its length; length 0 when malformed.
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t i) {
  const auto lead = static_cast<std::uint8_t>(text[i]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || i + length > text.size()) return {0, 0};
  // The mask keeps the lead byte's payload bits. For 0xC3 0xA9 the length is 2 and the mask 0x1F,
  // which gives 3; adding the next six bits gives 0xE9.
  char32_t c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<std::uint8_t>(text[i + k]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    c = (c << 6) | (next & 0x3F);
  }
  return {c, length};
}

void Encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string ToUpperText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inTag = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    // A '<' opens a tag only if a '>' follows somewhere, so the letters after it in "a < b" still
    // change.
    if (!inTag && c == '<' && text.find('>', i) != std::string_view::npos) inTag = true;
    if (inTag || static_cast<std::uint8_t>(c) < 0x80) {
      out += inTag ? c : static_cast<char>(Upper(static_cast<char32_t>(c)));
      if (c == '>') inTag = false;
      ++i;
      continue;
    }
    const auto [codePoint, length] = Decode(text, i);
    if (length == 0) {
      out += c;  // not UTF-8: kept as it is
      ++i;
      continue;
    }
    Encode(Upper(codePoint), out);
    // Advances by the bytes read, since the upper-case form may take a different number of bytes.
    i += length;
  }
  return out;
}

}  // namespace language
