#include "engine/services/http/HttpHeaders.h"

#include <algorithm>

namespace engine {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace

void HttpHeaders::Add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }

std::optional<std::string_view> HttpHeaders::Find(std::string_view name) const {
  for (const auto& [fieldName, value] : fields_)
    if (EqualIgnoringCase(fieldName, name)) return std::string_view(value);
  return std::nullopt;
}

}  // namespace engine
