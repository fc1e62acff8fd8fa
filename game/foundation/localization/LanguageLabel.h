#pragma once
// Binds a label to a text key: the label shows the key's text in the player's language
// and follows every change of language. LanguageText, LanguageTextMesh and LanguageRichText
// are its kinds.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/events/EventCallback.h"

class LanguageLabel : public engine::Component {
 public:
  std::string key;
  engine::Ref<engine::TextLabel> text;

  void SetKey(std::string newKey);
  // Shows the key's text; without a label, only the warning "MISSING:" + key.
  void SetText();

  void Start() override;
  void OnDestroy() override;

 protected:
  // What the label shows for the looked-up text.
  virtual std::string Shown(std::string localized) const { return localized; }

 private:
  Observer::EventCallback<> onChangeLanguage_;
};
