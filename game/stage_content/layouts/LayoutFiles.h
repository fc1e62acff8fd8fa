#pragma once
// Reading the layouts from the asset folder by their resource paths, without building them.
// A missing or malformed file gives nothing and one logged error that names the file:
//
//   std::optional<WaveLayout> wave = ReadWaveLayout(world.resources(), "Datas/Maps/Waves/Wave_0007");
//   // error: wave layout "Datas/Maps/Waves/Wave_0007": points[2].spawner: unknown spawner kind "X"
#include <optional>
#include <string_view>

#include "game/stage_content/layouts/MapLayout.h"
#include "game/stage_content/layouts/WaveLayout.h"

namespace engine {
class Resources;
}

std::optional<WaveLayout> ReadWaveLayout(const engine::Resources& resources, std::string_view path);
std::optional<MapLayout> ReadMapLayout(const engine::Resources& resources, std::string_view path);

// Where every layout lives.
inline constexpr std::string_view kLayoutsFolder = "Datas/Maps";
// Whether a layout path names a map ("Map-0003") rather than a wave ("Wave_0007").
bool IsMapLayoutPath(std::string_view path);
bool IsWaveLayoutPath(std::string_view path);
