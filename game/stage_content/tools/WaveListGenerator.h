#pragma once
// The generated rows of the wave tables, drawn with a fixed seed and kept with the authored
// rows of the same tables: campaign stages 10 to 199, every arena and match start list,
// the arena's normal pools of ranks 1 to 9 and the evade rows. The wave-list tool writes
// the result once into assets/; the game only reads it.
#include <cstdint>

#include "game/stage_content/tables/WaveLists.h"

inline constexpr std::uint32_t kWaveListSeed = 20240611;

GeneratedWaveLists GenerateWaveLists(std::uint32_t seed);
