#pragma once
// The languages of the game, English first. Their names are part of the table paths
// ("Language Assets/Language Assets " + name).
#include <cstdint>
#include <string>
#include <string_view>

namespace language {

enum class Language : std::int32_t {
  English = 0,
  Vietnamese = 1,
  Russian = 2,
  Spanish = 3,
  French = 4,
  Portuguese = 5,
  Arabic = 6,
  Indonesian = 7,
  Thai = 8,
  Romanian = 9,
  Italian = 10,
  Japanese = 11,
  German = 12,
  Czech = 13,
  Dutch = 14,
  SerboCroatian = 15,
  Korean = 16,
  Turkish = 17,
  ChineseSimplified = 18,
};

inline constexpr int kLanguageCount = 19;

// The name ("SerboCroatian"); the number for a value outside the enumeration.
std::string ToString(Language value);

// The language to start in for the device's system language, given by its English name in
// the spellings of the Language names ("Russian", "SerboCroatian", "ChineseSimplified"):
// the language of that name, and English for any other (traditional Chinese included).
Language FromSystemLanguage(std::string_view systemLanguage);

}  // namespace language
