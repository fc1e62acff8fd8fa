// Writes the font character sets of the alphabet files: the root alphabet's characters that
// no other one uses, then for each other alphabet the characters no earlier set holds, each
// set under its alphabet's file name in the output folder:
//
//   filter_alphabets <output folder> <root alphabet> [other alphabet ...]
#include <iostream>
#include <string>
#include <vector>

#include "game/foundation/authoring/FilterAlphabets.h"
#include "game/foundation/authoring/ToolFiles.h"

int main(int argc, char** argv) {
  using namespace language;
  constexpr std::string_view kTool = "filter_alphabets";
  if (argc < 3) {
    std::cerr << "usage: filter_alphabets <output folder> <root alphabet> [other alphabet ...]\n";
    return 2;
  }
  const std::filesystem::path output = argv[1];
  std::vector<std::filesystem::path> alphabets(argv + 2, argv + argc);
  std::vector<std::string> texts;
  for (const auto& path : alphabets) {
    std::optional<std::string> text = ReadToolFile(path);
    if (!text) return ToolFailure(kTool, "cannot read " + path.string());
    // Each text alone first, so the error names the file.
    if (!FilterAlphabets(*text, {})) return ToolFailure(kTool, path.string() + " is not UTF-8 text");
    texts.push_back(std::move(*text));
  }
  const CharacterSets sets = *FilterAlphabets(texts.front(), {texts.begin() + 1, texts.end()});
  std::error_code failure;
  std::filesystem::create_directories(output, failure);
  if (failure) return ToolFailure(kTool, "cannot make " + output.string() + ": " + failure.message());
  for (std::size_t i = 0; i < alphabets.size(); ++i) {
    std::string error;
    const std::string& set = i == 0 ? sets.root : sets.others[i - 1];
    if (!WriteToolFile(output / alphabets[i].filename(), set, error)) return ToolFailure(kTool, error);
  }
  return 0;
}
