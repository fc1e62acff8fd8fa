/*
 * Answers which wave ids a run plays by combining the global play settings with tables that are
 * loaded on first use and kept in per-run state. The readers share `ClampedRow`, so an index out
 * of range lands on the nearest row and an empty table gives an empty list. Lists are returned by
 * value, while `tables()` hands out a reference into the run state.
 */
#include "game/stage_content/tables/Map_Get_Datas.h"

#include <optional>

#include "engine/core/Random.h"
#include "game/foundation/debug/RunState.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/BranchStageKind.h"
#include "game/stage_content/tables/ClampedRow.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

struct MapStatics {
  int mapCurrentPlayTest = 0;
  std::optional<WaveLists> tables;
  std::array<int, Map_Get_Datas::NumberChallanges> mapChallangeIndexs{};
};

MapStatics& Statics() { return foundation::RunState<MapStatics>(); }

// The upper bound is exclusive, so the result is a valid index only for a non-empty table; the
// callers check for empty first.
int RandomIndex(std::size_t size) { return engine::Random::Global().Range(0, static_cast<int>(size)); }

const WaveTable& BossFights() {
  return ClampedRow(Map_Get_Datas::tables().listMapFightBossDatas, GameMode::indexBoss());
}

// A start list of a rank; a rank outside the table gives list 0 of rank 0.
WaveList StartList(const std::vector<WaveTable>& ranks, int rank, int index) {
  // A bad rank drops the index too: rank 12 with index 3 gives list 0 of rank 0, not list 3 of the
  // last rank.
  if (rank < 0 || rank >= static_cast<int>(ranks.size())) return ClampedRow(ClampedRow(ranks, 0), 0);
  return ClampedRow(ranks[rank], index);
}

int RandomStartList(const std::vector<WaveTable>& ranks, int rank) {
  const WaveTable& lists = ClampedRow(ranks, rank);
  // An empty rank answers 0 without drawing.
  return lists.empty() ? 0 : RandomIndex(lists.size());
}

// The branch row of branch stage `mapIndex` in the list of its kind: row index / 2 of the
// evade list, row index / 6 of the others.
const WaveList& BranchRow(int mapIndex) {
  const BranchStageKind kind = BranchStageKindOf(mapIndex);
  const WaveTable& list = ClampedRow(Map_Get_Datas::tables().listMapBranchDatas, static_cast<int>(kind));
  // Evade stages come every second index and each other kind every sixth, so the division numbers
  // the stages within a kind: stage 6 is evade row 3, stage 11 is help row 1.
  return ClampedRow(list, mapIndex / (kind == BranchStageKind::Evade ? 2 : 6));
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
    case PlayMode::FightBoss: return ClampedRow(BossFights(), GameMode::waveIndex());
    case PlayMode::Challange:
      return ClampedRow(ClampedRow(tables().listMapChallangeDatas, GameMode::indexChallange()), 1);
    case PlayMode::TryPlayer: {
      const WaveTable& rows = tables().listMapTryPlayerDatas;
      // Each call draws again, so a caller that needs one list for the whole run has to keep the
      // result.
      return rows.empty() ? WaveList{} : rows[RandomIndex(rows.size())];
    }
    // Every mode without its own case ends here, Survival included, and plays campaign or branch
    // rows.
    default: return Stage_Datas::IsBranch() ? BranchRow(mapIndex) : ClampedRow(tables().listMapDatas, mapIndex);
  }
}

WaveList Map_Get_Datas::GetListMapArena(int rank, int index) {
  return StartList(tables().AllArenaStartMaps, rank, index);
}

WaveList Map_Get_Datas::GetListMapPvP(int rank, int index) { return StartList(tables().AllPvPStartMaps, rank, index); }

int Map_Get_Datas::GetListMapArenaRandom(int rank) { return RandomStartList(tables().AllArenaStartMaps, rank); }

int Map_Get_Datas::GetListMapPvPRandom(int rank) { return RandomStartList(tables().AllPvPStartMaps, rank); }

int Map_Get_Datas::GetNumberWaves() {
  return GameMode::playMode() == PlayMode::FightBoss ? static_cast<int>(BossFights().size()) : 0;
}

void Map_Get_Datas::DailyReset() {
  const std::vector<WaveTable>& challanges = tables().listMapChallangeDatas;
  for (int c = 0; c < NumberChallanges; ++c) {
    const std::size_t rows = ClampedRow(challanges, c).size();
    Statics().mapChallangeIndexs[c] = rows == 0 ? 0 : RandomIndex(rows);
  }
}

const std::array<int, Map_Get_Datas::NumberChallanges>& Map_Get_Datas::mapChallangeIndexs() {
  return Statics().mapChallangeIndexs;
}

std::vector<int> Map_Get_Datas::GetListBossWaveNormal() {
  std::vector<int> waves;
  const WaveTable& stages = tables().listMapDatas;
  // `back()` needs the check for an empty row. With 200 filled stages this gives 41 waves: stage 0
  // plus 20 ending in 4 and 20 ending in 9.
  for (std::size_t stage = 0; stage < stages.size(); ++stage)
    if ((stage == 0 || stage % 10 == 4 || stage % 10 == 9) && !stages[stage].empty())
      waves.push_back(stages[stage].back());
  return waves;
}
