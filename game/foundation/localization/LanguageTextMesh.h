#pragma once
// A key-bound text in the scene; when no label is set it takes the one on its own object.
#include "game/foundation/localization/LanguageLabel.h"

class LanguageTextMesh : public LanguageLabel {
 public:
  void Start() override;
};
