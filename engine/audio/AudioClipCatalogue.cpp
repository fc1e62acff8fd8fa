/*
 * Turns the clip list's JSON into shared, constant AudioClips and keeps one catalogue per world
 * among its services. Parse reports trouble through `error` instead of throwing, and Of logs that
 * error and goes on with an empty catalogue.
 */
#include "engine/audio/AudioClipCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace engine {

AudioClipCatalogue::Parsed AudioClipCatalogue::Parse(std::string_view text, std::string_view name) {
  using nlohmann::json;
  Parsed parsed;
  // Drops the clips read so far, so a failed parse never yields half a list. It moves `parsed`
  // out, so each use must return at once.
  auto fail = [&](const std::string& what) {
    parsed.catalogue.clips_.clear();
    parsed.error = std::string(name) + ": " + what;
    return std::move(parsed);
  };
  json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) return fail("not valid JSON");
  if (!root.is_object() || !root.contains("clips") || !root["clips"].is_array())
    return fail("expected an object with a \"clips\" array");

  int index = 0;
  for (const json& entry : root["clips"]) {
    const std::string where = "clip " + std::to_string(index++);
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty())
      return fail(where + " needs a \"name\"");
    AudioClip clip;
    clip.name = entry["name"].get<std::string>();
    // A missing "length" becomes null, which is not a number, so it gets the same message as one
    // of the wrong type.
    const json& length = entry.value("length", json());
    if (!length.is_number() || length.get<double>() < 0)
      return fail(where + " (\"" + clip.name + "\") needs a \"length\" in seconds, 0 or more");
    clip.length = length.get<float>();
    const json& music = entry.value("music", json(false));
    if (!music.is_boolean()) return fail(where + " (\"" + clip.name + "\"): \"music\" must be true or false");
    clip.music = music.get<bool>();
    // Comes after the checks, so a malformed twin still fails the whole file. A skipped twin keeps
    // its number, and later messages count by position in the file.
    if (parsed.catalogue.Find(clip.name)) {
      Log::Warning(std::string(name) + ": clip \"" + clip.name + "\" is listed twice; the first entry is kept");
      continue;
    }
    parsed.catalogue.clips_.push_back(std::make_shared<const AudioClip>(std::move(clip)));
  }
  return parsed;
}

AudioClipCatalogue& AudioClipCatalogue::Of(World& world) {
  if (auto* catalogue = world.services().Find<AudioClipCatalogue>()) return *catalogue;
  auto catalogue = std::make_unique<AudioClipCatalogue>();
  if (auto text = world.resources().LoadText(kPath)) {
    Parsed parsed = Parse(*text, kPath);
    if (parsed.error.empty()) *catalogue = std::move(parsed.catalogue);
    else Log::Error(parsed.error);
  }
  // Stored even when reading failed, so later calls find the empty catalogue and neither read the
  // file nor log again.
  return world.services().Set(std::move(catalogue));
}

AudioClipPtr AudioClipCatalogue::Find(std::string_view name) const {
  for (const AudioClipPtr& clip : clips_)
    if (clip->name == name) return clip;
  return nullptr;
}

}  // namespace engine
