/*
 * Start subscribes the label and shows its first text, later changes arrive through the callback,
 * and OnDestroy hands that same callback back.
 */
#include "game/foundation/localization/LanguageLabel.h"

#include <utility>

#include "game/foundation/debug/Debug.h"
#include "game/foundation/localization/LanguageManager.h"

using language::LanguageManager;

void LanguageLabel::SetKey(std::string newKey) {
  key = std::move(newKey);
  SetText();
}

void LanguageLabel::SetText() {
  if (text == nullptr) {
    Morvix::Utility::Debug::LogWarning("MISSING:" + key);
    return;
  }
  text->SetText(Shown(LanguageManager::GetText(key)));
}

void LanguageLabel::Start() {
  onChangeLanguage_ = LanguageManager::AddOnChangeLanguage(*this, [this] { SetText(); });
  // Subscribing calls nothing by itself. If this is the run's first lookup, it may select the
  // language and run this label's own listener inside the call.
  SetText();
}

void LanguageLabel::OnDestroy() { LanguageManager::RemoveOnChangeLanguage(onChangeLanguage_); }
