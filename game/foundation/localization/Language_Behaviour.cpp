/*
 * Passes a row's sprite, name and colour on to its renderers and label, skipping a reference that
 * is not set.
 */
#include "game/foundation/localization/Language_Behaviour.h"

void Language_Behaviour::SetLanguageBar(const engine::Sprite& flag, const std::string& _strLang) {
  if (flagRenderer != nullptr) flagRenderer->SetSprite(flag);
  if (textLanguage != nullptr) textLanguage->SetText(_strLang);
}

void Language_Behaviour::SetColor(engine::Color color) {
  if (barRenderer != nullptr) barRenderer->SetColor(color);
}
