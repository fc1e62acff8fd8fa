#pragma once
// Font character sets from alphabet files (texts of the characters a language uses): the
// root alphabet's own set holds its characters that no other alphabet uses; then each other
// alphabet, in order, gets the characters that no earlier set holds yet. Characters are
// Unicode code points in UTF-8, kept in the order they first appear; line breaks belong to
// no set.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace language {

struct CharacterSets {
  std::string root;                 // UTF-8
  std::vector<std::string> others;  // one per other alphabet, in the given order
};

// Empty when one of the texts is not valid UTF-8.
std::optional<CharacterSets> FilterAlphabets(std::string_view root, const std::vector<std::string>& others);

}  // namespace language
