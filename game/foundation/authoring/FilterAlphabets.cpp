#include "game/foundation/authoring/FilterAlphabets.h"

#include <algorithm>
#include <set>

#include "engine/render/FontMetrics.h"

namespace language {
namespace {

// The characters of a text, each its UTF-8 bytes, in order; empty when the text is not UTF-8.
std::optional<std::vector<std::string_view>> Characters(std::string_view text) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // what malformed bytes read as
  std::vector<std::string_view> characters;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t begin = at;
    const char32_t c = engine::NextCodePoint(text, at);
    const std::string_view bytes = text.substr(begin, at - begin);
    if (c == U'\uFFFD' && bytes != kReplacement) return std::nullopt;
    if (c != U'\n' && c != U'\r') characters.push_back(bytes);
  }
  return characters;
}

// Appends to `set` every character of `characters` that `collected` does not hold yet, and
// collects it.
void Collect(const std::vector<std::string_view>& characters, std::set<std::string_view>& collected, std::string& set) {
  for (std::string_view c : characters)
    if (collected.insert(c).second) set += c;
}

}  // namespace

std::optional<CharacterSets> FilterAlphabets(std::string_view root, const std::vector<std::string>& others) {
  const auto rootCharacters = Characters(root);
  if (!rootCharacters) return std::nullopt;
  std::vector<std::vector<std::string_view>> otherCharacters;
  for (const std::string& other : others) {
    auto characters = Characters(other);
    if (!characters) return std::nullopt;
    otherCharacters.push_back(std::move(*characters));
  }

  std::set<std::string_view> collected;  // first the characters of the other alphabets
  for (const auto& characters : otherCharacters) collected.insert(characters.begin(), characters.end());
  CharacterSets sets;
  Collect(*rootCharacters, collected, sets.root);
  collected.clear();
  const auto rootSet = Characters(sets.root);
  collected.insert(rootSet->begin(), rootSet->end());
  for (const auto& characters : otherCharacters) Collect(characters, collected, sets.others.emplace_back());
  return sets;
}

}  // namespace language
