/*
 * Gathers layout references from the wave tables and from fixed id ranges, then sorts the list and
 * drops repeats, so overlapping sources can be added in any order. Map paths are collected the
 * same way, from the stage and zone limits and the boss table. Branch rows are read under
 * temporarily changed play settings, which are put back before the next table is added.
 */
#include "game/stage_content/stage_tables/ReferencedLayouts.h"

#include <algorithm>
#include <utility>

#include "game/stage/state/GameMode.h"
#include "game/stage_content/layouts/WaveLayout.h"
#include "game/stage_content/stage_tables/WaveFolders.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// Both ends belong to the range, so {7001, 7017} stands for 17 ids.
struct IdRange {
  int first, last;
};
// Named in full whether or not a table lists every one of them.
constexpr IdRange kOrdinaryWaves{0, 228};
constexpr IdRange kBossWaves[] = {{7001, 7017}, {9002, 9019}};
// Past the end of its start list a match queues wave 0.
constexpr int kMatchWavePastTheList = 0;

// Collects references with repeats allowed. The Add overloads unfold tables into rows and rows
// into ids, and end in the single-id overload.
class WaveSet {
 public:
  void Add(std::string_view folder, int id) { waves_.push_back({std::string(folder), id}); }
  void Add(std::string_view folder, const WaveList& ids) {
    for (int id : ids) Add(folder, id);
  }
  void Add(std::string_view folder, const WaveTable& rows) {
    for (const WaveList& row : rows) Add(folder, row);
  }
  void Add(std::string_view folder, const std::vector<WaveTable>& tables) {
    for (const WaveTable& rows : tables) Add(folder, rows);
  }
  void Add(std::string_view folder, IdRange range) {
    for (int id = range.first; id <= range.last; ++id) Add(folder, id);
  }

  // Callable on an rvalue only, because it moves the list out of the set. Sorting has to come
  // first: std::unique compares neighbours, so equal references must stand side by side.
  std::vector<WaveReference> Sorted() && {
    std::sort(waves_.begin(), waves_.end());
    waves_.erase(std::unique(waves_.begin(), waves_.end()), waves_.end());
    return std::move(waves_);
  }

 private:
  std::vector<WaveReference> waves_;
};

// The branch rows and their folders, as a branch stage reads them: every stage index of the
// campaign table, asked as a branch stage (the readers clamp past the branch tables' ends).
void AddBranchWaves(WaveSet& waves, int stages) {
  // Both settings are swapped before the loop because the wave lists are looked up by what is
  // being played; the old values are kept here and written back after the last stage.
  const PlayMode mode = std::exchange(GameMode::playMode(), PlayMode::Normal);
  const bool branch = std::exchange(Stage_Datas::IsBranch(), true);
  for (int stage = 0; stage < stages; ++stage) waves.Add(BranchWaveFolder(stage), Map_Get_Datas::GetListWaves(stage));
  Stage_Datas::IsBranch() = branch;
  GameMode::playMode() = mode;
}

// The count is exclusive: 10 gives the maps 0 to 9.
void AddMaps(std::vector<std::string>& maps, std::string_view folder, int count) {
  for (int index = 0; index < count; ++index) maps.push_back(WaveTemplatePath(folder, index));
}

}  // namespace

std::string WaveReference::path() const { return WaveTemplatePath(folder, id); }

// Orders by the text of the path, so the folder decides first and the id's digits after it. A
// binary search over the list relies on this same order.
bool WaveReference::operator<(const WaveReference& other) const { return path() < other.path(); }

std::vector<WaveReference> ReferencedWaves() {
  const WaveLists& tables = Map_Get_Datas::tables();
  WaveSet waves;
  waves.Add(kWaves, tables.listMapDatas);
  AddBranchWaves(waves, static_cast<int>(tables.listMapDatas.size()));
  waves.Add(kWaves, tables.listMapFightBossDatas);
  // The position in the table is the challenge's number, and it also picks the folder its rows are
  // read from.
  for (std::size_t c = 0; c < tables.listMapChallangeDatas.size(); ++c)
    waves.Add(ChallangeWaveFolder(static_cast<int>(c)), tables.listMapChallangeDatas[c]);
  waves.Add(kWaves, tables.listMapTryPlayerDatas);
  waves.Add(kWaves, tables.listMapEndlessDatas);
  waves.Add(kWavesEvade, tables.listMapObstacleDatas);  // the obstacle course flies the evade waves
  waves.Add(kWaves, tables.AllArenaStartMaps);
  waves.Add(kWaves, tables.AllArenaRandomMaps);
  waves.Add(kWaves, tables.AllPvPStartMaps);
  waves.Add(kWaves, kMatchWavePastTheList);
  waves.Add(kWaves, kOrdinaryWaves);
  for (IdRange series : kBossWaves) waves.Add(kWaves, series);
  return std::move(waves).Sorted();
}

std::vector<std::string> ReferencedMaps() {
  std::vector<std::string> maps;
  // The limit is itself a valid stage index, hence one more map than its value.
  AddMaps(maps, kMapsTerrains, Stage_Datas::MAX_STAGE_INDEX + 1);
  AddMaps(maps, kMapsBranch, 2 * Stage_Datas::MAX_ZONE_INDEX + 1);  // the obstacle course is branch map 0
  const std::vector<WaveTable>& bosses = Map_Get_Datas::tables().listMapFightBossDatas;
  // A boss with an empty table gets no map, but the others keep their own index, so the numbers
  // can have gaps.
  for (std::size_t boss = 0; boss < bosses.size(); ++boss)
    if (!bosses[boss].empty()) maps.push_back(WaveTemplatePath(kMapsFightBosses, static_cast<int>(boss)));
  AddMaps(maps, kMapsChallange, kRandomMaps);
  AddMaps(maps, kMapsTryPlayer, kRandomMaps);
  std::sort(maps.begin(), maps.end());
  maps.erase(std::unique(maps.begin(), maps.end()), maps.end());
  return maps;
}
