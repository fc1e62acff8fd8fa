// Copies the translators' sheet into the English, Vietnamese and Russian language tables:
//
//   convert_datas LanguageStringData.json "assets/Language Assets"
//
// A table that does not exist yet is made; nothing is written when the sheet or a table
// cannot be read.
#include <iostream>
#include <string>
#include <vector>

#include "engine/services/json/Json.h"
#include "game/foundation/authoring/ConvertDatas.h"
#include "game/foundation/authoring/ToolFiles.h"

int main(int argc, char** argv) {
  using namespace language;
  constexpr std::string_view kTool = "convert_datas";
  if (argc != 3) {
    std::cerr << "usage: convert_datas <LanguageStringData.json> <language table folder>\n";
    return 2;
  }
  const std::filesystem::path sheetPath = argv[1], folder = argv[2];
  const std::optional<std::string> sheetText = ReadToolFile(sheetPath);
  if (!sheetText) return ToolFailure(kTool, "cannot read " + sheetPath.string());
  const engine::JsonResult<LanguageStringData> sheet = engine::FromJson<LanguageStringData>(*sheetText);
  if (!sheet) return ToolFailure(kTool, sheetPath.string() + ": " + sheet.error);

  std::vector<std::pair<std::filesystem::path, LanguageAssets>> tables;
  for (Language language : kConvertedLanguages) {
    const std::filesystem::path path = folder / ("Language Assets " + ToString(language) + ".json");
    LanguageAssets table;
    if (std::filesystem::exists(path)) {
      const std::optional<std::string> text = ReadToolFile(path);
      if (!text) return ToolFailure(kTool, "cannot read " + path.string());
      engine::JsonResult<LanguageAssets> read = engine::FromJson<LanguageAssets>(*text);
      if (!read) return ToolFailure(kTool, path.string() + ": " + read.error);
      table = std::move(*read.value);
    }
    ConvertDatas(*sheet.value, language, table);
    tables.emplace_back(path, std::move(table));
  }
  for (const auto& [path, table] : tables) {
    std::string error;
    if (!WriteToolFile(path, engine::ToJsonValue(table).dump(2) + "\n", error)) return ToolFailure(kTool, error);
  }
  return 0;
}
