#pragma once
// The characters a stored key's names never hold (Path::HasPlainNames) nor an e-mail address
// (EmailAddress.h; the shared server's key and e-mail checks are built from the same table at
// install): controls (C0, DEL, C1), line and paragraph separators, the invisible format
// characters (bidi controls, zero-width marks, the soft hyphen, Arabic and Syriac number signs,
// Kaithi and shorthand format controls, tags), the characters that show as blank or nothing (the
// spaces of every width, Ogham space mark, combining grapheme joiner, Hangul fillers, Khmer
// inherent vowels, Mongolian variation selectors and vowel separator, braille blank, musical
// format marks, variation selectors, specials), which would let two keys or addresses that read
// alike stand side by side, and private-use and non-character code points.
#include <span>
#include <string_view>

namespace engine::database {

struct CodePointRange {
  char32_t first, last;
};

// The ranges besides the last two code points of every plane (U+xFFFE, U+xFFFF).
std::span<const CodePointRange> HiddenCharacterRanges();

bool IsHiddenCharacter(char32_t c);
// True when text is well-formed UTF-8 without a hidden character: a key's names, and the texts
// a rule's field marks "visible" (a name other players are shown).
bool HoldsOnlyVisible(std::string_view text);

}  // namespace engine::database
