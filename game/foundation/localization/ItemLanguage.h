#pragma once
// One entry of the settings' language list: the language, its own name as the list shows
// it, and its flag.
#include <string>

#include "engine/render/Sprite.h"
#include "game/foundation/localization/Language.h"

struct ItemLanguage {
  language::Language language = language::Language::English;
  std::string strLanguage;
  engine::Sprite flag;
};
