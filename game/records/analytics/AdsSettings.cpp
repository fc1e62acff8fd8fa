/*
 * Reads the ad settings from a JSON resource on the first call to Current and keeps them in the
 * run's state for later calls. A missing or unreadable file gives the defaults, and a parse
 * failure also logs a warning.
 */
#include "game/records/analytics/AdsSettings.h"

#include <optional>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/services/json/Json.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"

namespace {

// An empty optional means not read yet. Defaults fill it too, so a failed read is not repeated.
struct LoadedSettings {
  std::optional<AdsSettings> settings;
};

AdsSettings Read() {
  const engine::Resources& resources = engine::World::Current().resources();
  if (!resources.HasText(AdsSettings::kPath)) return {};
  const std::optional<std::string> text = resources.LoadText(AdsSettings::kPath);
  if (!text) return {};
  engine::JsonResult<AdsSettings> read = engine::FromJson<AdsSettings>(*text);
  if (!read) {
    Morvix::Utility::Debug::LogWarning(std::string("The ad settings cannot be read, the defaults stand: ") +
                                       read.error);
    return {};
  }
  return std::move(*read.value);
}

}  // namespace

const AdsSettings& AdsSettings::Current() {
  std::optional<AdsSettings>& loaded = foundation::RunState<LoadedSettings>().settings;
  if (!loaded) loaded = Read();
  return *loaded;
}
