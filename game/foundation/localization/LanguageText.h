#pragma once
// A key-bound interface text, shown in upper case when `toUpper` is set.
#include "game/foundation/localization/LanguageLabel.h"

class LanguageText : public LanguageLabel {
 public:
  bool toUpper = false;

 protected:
  std::string Shown(std::string localized) const override;
};
