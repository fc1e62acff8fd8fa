/*
 * Merges one language's column of the sheet into a table whose keys and texts are two lists
 * matched by position.
 */
#include "game/foundation/authoring/ConvertDatas.h"

#include <algorithm>

namespace language {

void ConvertDatas(const LanguageStringData& data, Language language, LanguageAssets& table) {
  table.listValue.resize(table.listKey.size());  // a table short of texts gets empty ones
  const auto column = static_cast<std::size_t>(language);
  for (const LanguageStringRow& row : data.rows) {
    // The length is checked first, since a row may have fewer texts than there are languages.
    const bool translated = column < row.texts.size() && !row.texts[column].empty();
    const std::string& text = translated ? row.texts[column] : row.key;
    auto found = std::find(table.listKey.begin(), table.listKey.end(), row.key);
    // A key repeated in the sheet is found here again, so its last row wins.
    if (found != table.listKey.end()) {
      table.listValue[static_cast<std::size_t>(found - table.listKey.begin())] = text;
    } else {
      table.listKey.push_back(row.key);
      table.listValue.push_back(text);
    }
  }
}

}  // namespace language
