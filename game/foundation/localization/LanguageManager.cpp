/*
 * Answers text lookups from tables kept in one LanguageState per run. GetText is the usual way in:
 * while no table is current it takes the stored or system language through SetLanguage, which
 * loads the table, tells the listeners and stores the choice. Listeners call GetText from inside
 * that notice, so the state has to be settled before they run.
 */
#include "game/foundation/localization/LanguageManager.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/services/json/Json.h"
#include "engine/services/store/DeviceStore.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/debug/RunStore.h"

namespace language {
namespace {

constexpr const char* kLanguageKey = "Language";

struct LanguageState {
  // Every language tried this run; empty for one whose table could not be loaded.
  std::map<Language, std::optional<LanguageAssets>> allLanguageAssets;
  // Points into allLanguageAssets. Map nodes do not move when others are added, and nothing here
  // erases or reloads an entry, so it stays valid for the life of the state.
  const LanguageAssets* languageAssets = nullptr;
  std::vector<Observer::EventCallback<>> onChangeLanguage;
};

LanguageState& State() { return foundation::RunState<LanguageState>(); }

// A missing file is a warning and a malformed one an error; both give an empty result, as does a
// failed load.
std::optional<LanguageAssets> ReadTable(Language value) {
  const std::string path = std::string(LanguageManager::kTablePath) + ToString(value);
  const engine::Resources& resources = engine::World::Current().resources();
  if (!resources.HasText(path)) {
    Morvix::Utility::Debug::LogWarning("No language table at " + path);
    return std::nullopt;
  }
  std::optional<std::string> text = resources.LoadText(path);
  if (!text) return std::nullopt;
  engine::JsonResult<LanguageAssets> table = engine::FromJson<LanguageAssets>(*text);
  if (!table) {
    engine::Log::Error("the language table \"" + path + "\" cannot be read: " + table.error);
    return std::nullopt;
  }
  return std::move(*table.value);
}

// The table of `value`, loading it on its first use in the run.
const LanguageAssets* Table(Language value) {
  // The entry is added empty before reading, so a failed read leaves it there and later calls
  // return nullptr without touching the file again.
  auto [entry, added] = State().allLanguageAssets.try_emplace(value);
  if (added) entry->second = ReadTable(value);
  return entry->second ? &*entry->second : nullptr;
}

}  // namespace

// Reads the store afresh on each call and writes nothing, so asking does not turn the system
// language into a choice.
Language LanguageManager::language() {
  const Language fromSystem = FromSystemLanguage(engine::World::Current().app().systemLanguage);
  return static_cast<Language>(foundation::RunStore().GetInt(kLanguageKey, static_cast<std::int32_t>(fromSystem)));
}

void LanguageManager::SetLanguage(Language value) {
  LanguageState& state = State();
  state.languageAssets = Table(value);
  // Iterates over a copy, since a listener may add or remove callbacks and so invalidate iterators
  // into the live list. One added meanwhile is first told at the next change.
  const std::vector<Observer::EventCallback<>> listeners = state.onChangeLanguage;
  for (const Observer::EventCallback<>& listener : listeners) listener(nullptr);  // a callback without payload
  // Until this line language() still gives the previous value, even inside a listener.
  foundation::RunStore().SetInt(kLanguageKey, static_cast<std::int32_t>(value));
}

const LanguageAssets* LanguageManager::languageAssets() { return State().languageAssets; }

const LanguageAssets* LanguageManager::languageAssetsDefault() { return Table(defaultLanguage); }

std::string LanguageManager::GetText(std::string_view key, bool defaultLang) {
  LanguageState& state = State();
  // The first lookup selects the stored (or system) language. A language whose table is
  // missing is tried once per run, not again on every lookup: the listeners told of the
  // change look texts up themselves.
  if (!state.languageAssets) {
    const Language current = language();
    // Table() has already added the entry when the listeners run, so a nested lookup finds it and
    // does not call SetLanguage again. With Japanese stored and no Japanese table, the first
    // lookup selects it once and later ones go straight to the fallback.
    if (!state.allLanguageAssets.contains(current)) SetLanguage(current);
  }
  const std::string* text = nullptr;
  if (!defaultLang && state.languageAssets) text = state.languageAssets->GetText(key);
  // An empty text counts as missing: "" in the Russian table leads to the English text, and if
  // that is absent or empty too, to the key.
  if (!text || text->empty()) {
    if (const LanguageAssets* fallback = languageAssetsDefault()) text = fallback->GetText(key);
  }
  return text && !text->empty() ? *text : std::string(key);
}

Observer::EventCallback<> LanguageManager::AddOnChangeLanguage(engine::Component& owner, std::function<void()> call) {
  Observer::EventCallback<> callback(owner, [call = std::move(call)] {
    if (call) call();
  });
  // The list holds one copy and the caller another; RemoveOnChangeLanguage finds the entry by
  // comparing them.
  State().onChangeLanguage.push_back(callback);
  return callback;
}

void LanguageManager::RemoveOnChangeLanguage(const Observer::EventCallback<>& callback) {
  std::vector<Observer::EventCallback<>>& listeners = State().onChangeLanguage;
  // Searches from the back, so the latest of several equal entries goes. base() lies one past the
  // element, hence the std::next: for {a, b, a} and a, index 2 is erased. A callback that is not
  // in the list changes nothing.
  auto last = std::find(listeners.rbegin(), listeners.rend(), callback);
  if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

}  // namespace language
