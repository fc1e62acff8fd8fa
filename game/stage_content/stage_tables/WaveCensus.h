#pragma once
// What a set of wave templates holds, counted from their layouts without building them.
//
//   WaveCensus census = CountWaves(world.resources(), "Datas/Maps/Waves/Wave_", {25, 9010});
//   int toKill = census.enemies;
#include <string_view>

#include "game/stage_content/tables/WaveLists.h"

namespace engine {
class Resources;
}

struct WaveCensus {
  int enemies = 0;         // every enemy entry but the ignored pool ids
  int specialEnemies = 0;  // pool id 30039
  int supplies = 0;        // supply crates, pool id 38002
  int all = 0;             // every enemy entry
};

// Counts the enemy entries of the waves `ids` in `folder`; a wave that cannot be read counts
// nothing (its error is logged by the reader).
WaveCensus CountWaves(const engine::Resources& resources, std::string_view folder, const WaveList& ids);
