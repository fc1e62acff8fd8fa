/*
 * Converts one small sheet, parsed from JSON, into a fresh table for each of the three languages
 * and compares the resulting keys and texts.
 */
#include "game/foundation/authoring/ConvertDatas.h"

#include <gtest/gtest.h>

#include "engine/services/json/Json.h"

namespace language {
namespace {

TEST(ConvertDatas, EveryRowFillsItsKeyInPlaceOrAtTheEndWithTheKeyForAnEmptyTranslation) {
  // The rows cover an existing key, a new key with an empty Vietnamese text, and a row that stops
  // after English.
  const engine::JsonResult<LanguageStringData> data = engine::FromJson<LanguageStringData>(R"({"rows": [
      {"key": "txt_play", "texts": ["Play", "Choi", "Igrat"]},
      {"key": "txt_new", "texts": ["New", "", "Novyi"]},
      {"key": "txt_short", "texts": ["Only English"]}]})");
  ASSERT_TRUE(data) << data.error;
  struct Case {
    Language language;
    std::vector<std::string> values;  // for txt_loading, txt_play, txt_new, txt_short
  };
  const Case cases[] = {
      {Language::English, {"Loading...", "Play", "New", "Only English"}},
      {Language::Vietnamese, {"Loading...", "Choi", "txt_new", "txt_short"}},
      {Language::Russian, {"Loading...", "Igrat", "Novyi", "txt_short"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.language));
    // txt_loading is not in the sheet and must survive unchanged, while "old" must be replaced in
    // place.
    LanguageAssets table{{"txt_loading", "txt_play"}, {"Loading...", "old"}};
    ConvertDatas(*data.value, c.language, table);
    EXPECT_EQ(table.listKey, (std::vector<std::string>{"txt_loading", "txt_play", "txt_new", "txt_short"}));
    EXPECT_EQ(table.listValue, c.values);
  }
}

}  // namespace
}  // namespace language
