#pragma once
// One row of the language list in the settings: a bar, a flag and the language's own name.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class Language_Behaviour : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> barRenderer;
  engine::Ref<engine::SpriteRenderer> flagRenderer;
  engine::Ref<engine::TextLabel> textLanguage;

  void SetLanguageBar(const engine::Sprite& flag, const std::string& _strLang);
  // The list marks the chosen row with one colour and the others with another.
  void SetColor(engine::Color color);
};
