#pragma once
// The pattern families the layout tool builds waves and maps from. A wave is a start marker,
// a few families stacked upwards (lines, V shapes, columns, circles, swoops, chasers,
// zigzags, scatters, walls, pinned turrets, rockets, bosses, obstacles), and an end-of-map
// marker; the draw is seeded by the wave's folder and id, so the same id always gives the
// same wave.
//
// The enemy pool ids the waves use:
//   30001 line flyer, 30002 guard, 30003 swooper, 30004 crosser, 30005 wall, 30006 chaser
//   30015 turret pinned to the wave, 30016 tower pinned to the terrain (fixed, not counted)
//   30020 rocket flying in at an angle, 30021 rocket dropping in from above
//   30031 obstacle of the evade courses (fixed, not counted)
//   30039 special enemy (special-enemy branch waves)
//   38002 supply crate (help branch waves and challenges)
//   37001 and 37002 mini-bosses (odd and even boss waves 7001 to 7017), 39001 and 39002 bosses
//   (even and odd boss waves 9002 to 9019)
#include <cstdint>
#include <string_view>

#include "game/stage_content/layouts/MapLayout.h"
#include "game/stage_content/layouts/WaveLayout.h"

inline constexpr std::uint32_t kLayoutSeed = 20240612;

// The wave `id` of the wave folder `folder` ("Datas/Maps/Waves_Branch_Evade/Wave_").
WaveLayout GenerateWave(std::string_view folder, int id, std::uint32_t seed);
// The map `path` ("Datas/Maps/Terrains/Map-0012"): a background and an enemy layer.
MapLayout GenerateMap(std::string_view path);
