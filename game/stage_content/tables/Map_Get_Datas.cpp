#include "game/stage_content/tables/Map_Get_Datas.h"

#include <algorithm>
#include <optional>

#include "engine/core/Random.h"
#include "game/foundation/debug/RunState.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr int kRanks = 10;

struct MapStatics {
  int mapCurrentPlayTest = 0;
  std::optional<WaveLists> tables;
  std::array<int, Map_Get_Datas::NumberChallanges> mapChallangeIndexs{};
};

MapStatics& Statics() { return foundation::RunState<MapStatics>(); }

int ClampIndex(int index, std::size_t size) { return std::clamp(index, 0, static_cast<int>(size) - 1); }

// Row `index` of `table`, the index clamped to its rows; empty for an empty table.
template <class Row>
Row RowOf(const std::vector<Row>& table, int index) {
  if (table.empty()) return {};
  return table[ClampIndex(index, table.size())];
}

int RandomIndex(std::size_t size) { return engine::Random::Global().Range(0, static_cast<int>(size)); }

const WaveTable& BossFights() {
  static const WaveTable none;
  const std::vector<WaveTable>& bosses = Map_Get_Datas::tables().listMapFightBossDatas;
  return bosses.empty() ? none : bosses[ClampIndex(GameMode::indexBoss(), bosses.size())];
}

// A start list of a rank; a rank outside the table gives list 0 of rank 0.
WaveList StartList(const std::vector<WaveTable>& ranks, int rank, int index) {
  if (rank < 0 || rank >= static_cast<int>(ranks.size())) return RowOf(RowOf(ranks, 0), 0);
  return RowOf(ranks[rank], index);
}

int RandomStartList(const std::vector<WaveTable>& ranks, int rank) {
  const WaveTable lists = RowOf(ranks, rank);
  return lists.empty() ? 0 : RandomIndex(lists.size());
}

// The branch row of branch stage `mapIndex`: odd stages take row index / 6 of the protect
// (index % 6 == 3), special-enemies (== 1) or help list; even ones row index / 2 of the evade list.
WaveList BranchRow(int mapIndex) {
  const std::vector<WaveTable>& branches = Map_Get_Datas::tables().listMapBranchDatas;
  if (mapIndex % 2 == 0) return RowOf(RowOf(branches, 0), mapIndex / 2);
  const int list = mapIndex % 6 == 3 ? 2 : mapIndex % 6 == 1 ? 1 : 3;
  return RowOf(RowOf(branches, list), mapIndex / 6);
}

}  // namespace

int& Map_Get_Datas::mapCurrentPlayTest() { return Statics().mapCurrentPlayTest; }

const WaveLists& Map_Get_Datas::tables() {
  std::optional<WaveLists>& tables = Statics().tables;
  if (!tables) tables = LoadWaveLists();
  return *tables;
}

WaveList Map_Get_Datas::GetListWaves(int mapIndex) {
  switch (GameMode::playMode()) {
    case PlayMode::FightBoss:
      return RowOf(BossFights(), GameMode::waveIndex());
    case PlayMode::Challange:
      return RowOf(RowOf(tables().listMapChallangeDatas, GameMode::indexChallange()), 1);
    case PlayMode::TryPlayer: {
      const WaveTable& rows = tables().listMapTryPlayerDatas;
      return rows.empty() ? WaveList{} : rows[RandomIndex(rows.size())];
    }
    default:
      return Stage_Datas::IsBranch() ? BranchRow(mapIndex) : RowOf(tables().listMapDatas, mapIndex);
  }
}

WaveList Map_Get_Datas::GetListMapArena(int rank, int index) { return StartList(tables().AllArenaStartMaps, rank, index); }

WaveList Map_Get_Datas::GetListMapPvP(int rank, int index) { return StartList(tables().AllPvPStartMaps, rank, index); }

int Map_Get_Datas::GetListMapArenaRandom(int rank) { return RandomStartList(tables().AllArenaStartMaps, rank); }

int Map_Get_Datas::GetListMapPvPRandom(int rank) { return RandomStartList(tables().AllPvPStartMaps, rank); }

int Map_Get_Datas::GetNumberWaves() {
  return GameMode::playMode() == PlayMode::FightBoss ? static_cast<int>(BossFights().size()) : 0;
}

void Map_Get_Datas::DailyReset() {
  const std::vector<WaveTable>& challanges = tables().listMapChallangeDatas;
  for (int c = 0; c < NumberChallanges; ++c) {
    const std::size_t rows = RowOf(challanges, c).size();
    Statics().mapChallangeIndexs[c] = rows == 0 ? 0 : RandomIndex(rows);
  }
}

const std::array<int, Map_Get_Datas::NumberChallanges>& Map_Get_Datas::mapChallangeIndexs() {
  return Statics().mapChallangeIndexs;
}

std::vector<int> Map_Get_Datas::GetListBossWaveNormal() {
  std::vector<int> waves;
  const WaveTable& stages = tables().listMapDatas;
  for (std::size_t stage = 0; stage < stages.size(); ++stage)
    if ((stage == 0 || stage % 10 == 4 || stage % 10 == 9) && !stages[stage].empty()) waves.push_back(stages[stage].back());
  return waves;
}
