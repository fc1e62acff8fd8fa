/*
 * Loads a layout's text through the resources, hands it to the matching parser and gives back the
 * layout, or nothing on failure. The wave and map readers share one template and differ only in
 * label and parser; the two path tests look only at the last path part.
 */
#include "game/stage_content/layouts/LayoutFiles.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

template <class Layout, class Parse>
std::optional<Layout> ReadLayout(const engine::Resources& resources, std::string_view path, const char* what,
                                 Parse parse) {
  const std::string name = std::string(what) + " layout \"" + std::string(path) + "\"";
  // Tested first so that a missing file is reported here and LoadText is not called for it.
  if (!resources.HasText(path)) {
    engine::Log::Error(name + ": no such file");
    return std::nullopt;
  }
  const std::optional<std::string> text = resources.LoadText(path);
  if (!text) return std::nullopt;  // the resources named the file
  LayoutResult<Layout> read = parse(*text);
  if (!read) engine::Log::Error(name + ": " + read.error);
  return std::move(read.value);
}

}  // namespace

std::optional<WaveLayout> ReadWaveLayout(const engine::Resources& resources, std::string_view path) {
  return ReadLayout<WaveLayout>(resources, path, "wave", ParseWaveLayout);
}

std::optional<MapLayout> ReadMapLayout(const engine::Resources& resources, std::string_view path) {
  return ReadLayout<MapLayout>(resources, path, "map", ParseMapLayout);
}

namespace {
// "Datas/Maps/Waves/Wave_0007" gives "Wave_0007"; a path without a slash comes back whole.
std::string_view LastPart(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

bool IsMapLayoutPath(std::string_view path) { return LastPart(path).starts_with("Map-"); }

bool IsWaveLayoutPath(std::string_view path) { return LastPart(path).starts_with("Wave_"); }
