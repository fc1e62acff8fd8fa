/*
 * Searches the keys linearly and uses the position as index into the values, with a bounds check
 * for a value list shorter than the key list.
 */
#include "game/foundation/localization/LanguageAssets.h"

#include <algorithm>

namespace language {

const std::string* LanguageAssets::GetText(std::string_view key) const {
  auto found = std::find(listKey.begin(), listKey.end(), key);
  const auto index = static_cast<std::size_t>(found - listKey.begin());
  return found != listKey.end() && index < listValue.size() ? &listValue[index] : nullptr;
}

}  // namespace language
