#pragma once
// A key-bound interface text, shown in upper case when `toUpper` is set, followed by `suffix`
// (the number of one of several buttons with the same caption).
#include "game/foundation/localization/LanguageLabel.h"

class LanguageText : public LanguageLabel {
 public:
  bool toUpper = false;
  std::string suffix;

 protected:
  std::string Shown(std::string localized) const override;
};
