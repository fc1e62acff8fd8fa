#pragma once
// Text lookup by key in the player's language: "txt_loading" -> "Loading...". Tables are
// loaded on first use from "Language Assets/Language Assets " + the language's name and
// kept for the run. A key missing from the current table (or empty there) shows its English
// text, and a key missing everywhere shows the key itself.
//
// The chosen language is the device-store int "Language"; until one is chosen it follows
// the device's system language. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "game/foundation/events/EventCallback.h"
#include "game/foundation/localization/Language.h"
#include "game/foundation/localization/LanguageAssets.h"

namespace engine {
class Component;
}

namespace language {

class LanguageManager {
 public:
  static constexpr std::string_view kTablePath = "Language Assets/Language Assets ";
  // The fallback language.
  static inline Language defaultLanguage = Language::English;

  static Language language();
  // Loads the language's table when not loaded yet, makes it current, tells the change
  // listeners, then stores the choice.
  static void SetLanguage(Language value);
  // The current table; nullptr while none is current or when its table could not be loaded.
  static const LanguageAssets* languageAssets();
  // The fallback language's table, loaded on first use; nullptr when it cannot be loaded.
  static const LanguageAssets* languageAssetsDefault();

  // With `defaultLang` the current table is skipped.
  static std::string GetText(std::string_view key, bool defaultLang = false);

  // Runs `call` after every change of language, while `owner` lives; returns the callback
  // to pass to RemoveOnChangeLanguage.
  static Observer::EventCallback<> AddOnChangeLanguage(engine::Component& owner, std::function<void()> call);
  static void RemoveOnChangeLanguage(const Observer::EventCallback<>& callback);
};

}  // namespace language
