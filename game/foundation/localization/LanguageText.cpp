/*
 * Upper-cases only the looked-up text; the suffix is appended afterwards and keeps its own case.
 */
#include "game/foundation/localization/LanguageText.h"

#include "game/foundation/localization/UpperText.h"

std::string LanguageText::Shown(std::string localized) const {
  return (toUpper ? language::ToUpperText(localized) : localized) + suffix;
}
