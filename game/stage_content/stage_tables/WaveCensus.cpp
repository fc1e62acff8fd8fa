/*
 * Reads the layout of each wave id and adds its counted enemies to four overlapping tallies. A
 * supply crate raises `all` and `supplies` but not `enemies`, because its id is on the ignored
 * list, and so does the special enemy for `specialEnemies`.
 */
#include "game/stage_content/stage_tables/WaveCensus.h"

#include <optional>

#include "game/stage_content/layouts/LayoutFiles.h"
#include "game/stage_content/layouts/WaveLayout.h"
#include "game/stage_content/tables/StageEnemyIds.h"

WaveCensus CountWaves(const engine::Resources& resources, std::string_view folder, const WaveList& ids) {
  WaveCensus census;
  for (int id : ids) {
    const std::optional<WaveLayout> wave = ReadWaveLayout(resources, WaveTemplatePath(folder, id));
    if (!wave) continue;
    for (int poolId : CountedEnemyIds(*wave)) {
      census.all += 1;
      census.enemies += IsIgnoredEnemy(poolId) ? 0 : 1;
      census.specialEnemies += poolId == kSpecialEnemy ? 1 : 0;
      census.supplies += poolId == kSupplyCrate ? 1 : 0;
    }
  }
  return census;
}
