/*
 * Turns a clip value into the text of its name through a table generated from the shared list,
 * with the list's numbering checked at compile time.
 */
#include "game/foundation/audio/AllClipName.h"

#include <array>

namespace {

constexpr std::array<std::string_view, kAllClipNameCount> kNames{
#define GAME_CLIP_TEXT(name, value) #name,
    GAME_ALL_CLIP_NAMES(GAME_CLIP_TEXT)
#undef GAME_CLIP_TEXT
};

// The list's values are its positions, so a value indexes its name.
constexpr bool ValuesArePositions() {
  constexpr int values[] = {
#define GAME_CLIP_VALUE(name, value) value,
      GAME_ALL_CLIP_NAMES(GAME_CLIP_VALUE)
#undef GAME_CLIP_VALUE
  };
  for (int i = 0; i < kAllClipNameCount; ++i)
    if (values[i] != i) return false;
  // Catches a list shorter than the count, which would leave empty names at the table's end.
  return std::size(values) == kAllClipNameCount;
}
static_assert(ValuesArePositions());

}  // namespace

std::string_view ToString(AllClipName clip) {
  // Signed, so negative values are caught too.
  auto index = static_cast<int>(clip);
  return index >= 0 && index < kAllClipNameCount ? kNames[index] : std::string_view{};
}
