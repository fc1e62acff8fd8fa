/*
 * Loads the sign-in settings from their JSON file on first use and keeps them for the run.
 * Whatever Read returns is stored, even empty settings, so a file added or changed later in the
 * run has no effect.
 */
#include "game/online/older_signin/OlderSignInSettings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/World.h"
#include "engine/services/json/Json.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"

namespace {

// An empty optional means not read yet, which differs from settings that were read and are blank.
struct LoadedSettings {
  std::optional<OlderSignInSettings> settings;
};

OlderSignInSettings Read() {
  const std::filesystem::path file = engine::World::Current().app().persistentDataPath / OlderSignInSettings::kFileName;
  std::ifstream in(file);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  engine::JsonResult<OlderSignInSettings> read = engine::FromJson<OlderSignInSettings>(text.str());
  if (!read) {
    Morvix::Utility::Debug::LogWarning(file.string() + " cannot be read, its settings stay empty: " + read.error);
    return {};
  }
  return std::move(*read.value);
}

}  // namespace

const OlderSignInSettings& OlderSignInSettings::Current() {
  std::optional<OlderSignInSettings>& loaded = foundation::RunState<LoadedSettings>().settings;
  if (!loaded) loaded = Read();
  return *loaded;
}
