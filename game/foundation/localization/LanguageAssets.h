#pragma once
// One language's table: entry i of listValue is the text of key i of listKey. Read from
// the JSON data file {"listKey":[...],"listValue":[...]}.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/services/json/JsonField.h"

namespace language {

class LanguageAssets {
 public:
  std::vector<std::string> listKey;
  std::vector<std::string> listValue;

  // The text of the first occurrence of `key`; nullptr when the key is absent (or the
  // table has no text for it).
  const std::string* GetText(std::string_view key) const;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"listKey", &LanguageAssets::listKey},
                      engine::JsonField{"listValue", &LanguageAssets::listValue}};
  }
};

}  // namespace language
