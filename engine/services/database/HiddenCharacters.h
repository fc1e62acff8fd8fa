#pragma once
// The characters a stored key's names never hold (Path::HasPlainNames; the shared server's key
// check is built from the same table at install): controls (C0, DEL, C1), line and paragraph
// separators, the invisible format characters (bidi controls, zero-width marks, the soft hyphen,
// tags), the characters that show as blank or nothing (no-break space, combining grapheme
// joiner, Hangul fillers, braille blank, musical format marks, variation selectors), which would
// let two keys that read alike stand side by side, and private-use and non-character code points.
#include <span>

namespace engine::database {

struct CodePointRange {
  char32_t first, last;
};

// The ranges besides the last two code points of every plane (U+xFFFE, U+xFFFF).
std::span<const CodePointRange> HiddenCharacterRanges();

bool IsHiddenCharacter(char32_t c);

}  // namespace engine::database
