#pragma once
// Copies the translators' sheet into the language tables the game reads: every row (a key
// and its text in each language) becomes the key's entry in the English, Vietnamese and
// Russian tables, the key itself standing in for a translation left empty. A key the table
// already has gets the row's text in place; a new key goes at the end.
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "engine/services/json/JsonField.h"
#include "game/foundation/localization/Language.h"
#include "game/foundation/localization/LanguageAssets.h"

namespace language {

// One row of the sheet: text i is the text in Language i; missing ones are empty.
struct LanguageStringRow {
  std::string key;
  std::vector<std::string> texts;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"key", &LanguageStringRow::key},
                      engine::JsonField{"texts", &LanguageStringRow::texts}};
  }
};

// The sheet, read from {"rows":[{"key":"txt_play","texts":["Play","Chơi","Играть"]}, ...]}.
struct LanguageStringData {
  std::vector<LanguageStringRow> rows;

  static constexpr auto JsonFields() { return std::tuple{engine::JsonField{"rows", &LanguageStringData::rows}}; }
};

inline constexpr std::array kConvertedLanguages{Language::English, Language::Vietnamese, Language::Russian};

// Copies every row of `data` into `table`, the table of `language`.
void ConvertDatas(const LanguageStringData& data, Language language, LanguageAssets& table);

}  // namespace language
