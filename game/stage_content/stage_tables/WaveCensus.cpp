#include "game/stage_content/stage_tables/WaveCensus.h"

#include <algorithm>
#include <optional>

#include "game/stage_content/layouts/LayoutFiles.h"
#include "game/stage_content/layouts/WaveLayout.h"
#include "game/stage_content/stage_tables/Stage_Get_Datas.h"

namespace {
constexpr int kSpecialEnemy = 30039;
constexpr int kSupplyCrate = 38002;

bool IsIgnored(int poolId) {
  const auto& ignored = Stage_Get_Datas::listIgroneEnemies;
  return std::find(ignored.begin(), ignored.end(), poolId) != ignored.end();
}
}  // namespace

WaveCensus CountWaves(const engine::Resources& resources, std::string_view folder, const WaveList& ids) {
  WaveCensus census;
  for (int id : ids) {
    const std::optional<WaveLayout> wave = ReadWaveLayout(resources, WaveTemplatePath(folder, id));
    if (!wave) continue;
    for (int poolId : CountedEnemyIds(*wave)) {
      census.all += 1;
      census.enemies += IsIgnored(poolId) ? 0 : 1;
      census.specialEnemies += poolId == kSpecialEnemy ? 1 : 0;
      census.supplies += poolId == kSupplyCrate ? 1 : 0;
    }
  }
  return census;
}
