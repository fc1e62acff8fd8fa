/*
 * Builds store keys by joining a family name and a decimal index, and keeps each flag under its
 * key as the integer 1 or 0.
 */
#include "game/records/battlepass/PassKeys.h"

#include <algorithm>

#include "game/foundation/store/PlayerPreferences.h"

namespace PassKeys {

std::string Indexed(std::string_view family, int index) { return std::string(family) + std::to_string(index); }
bool Flag(std::string_view key) { return PlayerPreferences::GetInt(key, 0) == 1; }
void SetFlag(std::string_view key, bool value) { PlayerPreferences::SetInt(key, value ? 1 : 0); }

void ClearFlags(std::initializer_list<std::string_view> families, int first, int end) {
  // A negative `first` starts at 0, so -2 to 3 clears 0, 1 and 2.
  for (int index = std::max(first, 0); index < end; ++index)
    for (std::string_view family : families) SetFlag(Indexed(family, index), false);
}

}  // namespace PassKeys
