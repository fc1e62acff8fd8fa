/*
 * Maps languages to names and back through one array whose positions are the enum values.
 */
#include "game/foundation/localization/Language.h"

#include <array>

namespace language {
namespace {

// Entries must keep the enum's order, as index 15 has to be SerboCroatian; a changed spelling also
// changes the table path and the system language matched.
constexpr std::array<std::string_view, kLanguageCount> kNames = {
    "English",    "Vietnamese",    "Russian",  "Spanish", "French",           "Portuguese", "Arabic",
    "Indonesian", "Thai",          "Romanian", "Italian", "Japanese",         "German",     "Czech",
    "Dutch",      "SerboCroatian", "Korean",   "Turkish", "ChineseSimplified"};

}  // namespace

std::string ToString(Language value) {
  const auto index = static_cast<std::int32_t>(value);
  if (index < 0 || index >= kLanguageCount) return std::to_string(index);
  return std::string(kNames[static_cast<std::size_t>(index)]);
}

Language FromSystemLanguage(std::string_view systemLanguage) {
  // The match is exact and case-sensitive: "russian" finds nothing and ends as English.
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == systemLanguage) return static_cast<Language>(i);
  return Language::English;
}

}  // namespace language
