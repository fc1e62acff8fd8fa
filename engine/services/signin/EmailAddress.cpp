#include "engine/services/signin/EmailAddress.h"

#include <algorithm>

namespace engine::signin {
namespace {

constexpr std::string_view kSurroundingSpace = " \t\n\v\f\r";

bool IsSpaceOrControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7f;
}

}  // namespace

std::optional<std::string> NormalizedEmail(std::string_view text) {
  const auto first = text.find_first_not_of(kSurroundingSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSurroundingSpace) - first + 1);
  const auto at = text.find('@');
  if (text.size() > kLongestEmail || at == 0 || at == std::string_view::npos || at + 1 == text.size() ||
      text.find('@', at + 1) != std::string_view::npos || std::any_of(text.begin(), text.end(), IsSpaceOrControl))
    return std::nullopt;
  std::string email(text);
  for (char& c : email)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return email;
}

}  // namespace engine::signin
