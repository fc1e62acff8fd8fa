#include "game/stage_content/tools/WaveListGenerator.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/stage_content/tools/CreatMapArena.h"
#include "game/stage_content/tools/CreatNewMap.h"

namespace {

constexpr int kCampaignStages = 200;
constexpr int kLowestOrdinary = 2;
constexpr int kHighestOrdinary = 228;
constexpr int kStartListLength = 36;
constexpr int kBossPositions[] = {3, 9, 16, 25, 35};
constexpr int kArenaLists[] = {8, 9, 8, 7, 6, 5, 5, 5, 5, 5};
constexpr int kPvPLists = 5;
constexpr int kEvadeRows = 20;

bool IsBoss(int id) { return id > 7000; }

// Campaign stage `stage`: three waves drawn from a window of ordinary ids that moves up with
// the stage; a stage ending in 4 or 9 closes with its boss wave instead of the third.
WaveList CampaignRow(int stage, engine::Random& random) {
  constexpr int kWindow = 31;
  const int low =
      kLowestOrdinary + (stage - 10) * (kHighestOrdinary + 1 - kWindow - kLowestOrdinary) / (kCampaignStages - 11);
  const int high = low + kWindow;
  WaveList row;
  while (row.size() < 3) {
    const int id = random.Range(low, high);
    if (std::ranges::find(row, id) == row.end()) row.push_back(id);
  }
  if (stage % 10 == 4 || stage % 10 == 9) row.back() = authored_waves::CampaignBossWaves()[(stage + 1) / 5];
  return row;
}

// A start list of 36 ids: the ordinary ids that CreatMap draws for the rank, topped up from
// the widest pool when a small pool ran out, with the rank's five boss waves at 3, 9, 16, 25, 35.
WaveList StartList(const CreatMapArena& arena, const WaveList& bosses, int rank, engine::Random& random) {
  WaveList ordinary;
  for (int id : arena.CreatMap(rank, rank + 16, 6, 2 * rank, random))
    if (!IsBoss(id)) ordinary.push_back(id);
  WaveList widest = arena.listMapEndlessDatas.back();
  while (ordinary.size() < kStartListLength - std::size(kBossPositions) && !widest.empty()) {
    const int at = random.Range(0, static_cast<int>(widest.size()));
    ordinary.push_back(widest[at]);
    widest.erase(widest.begin() + at);
  }
  WaveList list;
  std::size_t nextOrdinary = 0, nextBoss = 0;
  for (int position = 0; position < kStartListLength; ++position) {
    const bool bossHere = std::ranges::find(kBossPositions, position) != std::end(kBossPositions);
    list.push_back(bossHere ? bosses[nextBoss++] : ordinary[nextOrdinary++]);
  }
  return list;
}

}  // namespace

GeneratedWaveLists GenerateWaveLists(std::uint32_t seed) {
  engine::Random random(seed);
  GeneratedWaveLists lists;

  lists.listMapDatas = authored_waves::CampaignFirstRows();
  for (int stage = static_cast<int>(lists.listMapDatas.size()); stage < kCampaignStages; ++stage)
    lists.listMapDatas.push_back(CampaignRow(stage, random));

  const CreatMapArena arena;
  const std::vector<WaveList>& arenaBosses = authored_waves::StartListBossWaves(false);
  const std::vector<WaveList>& pvpBosses = authored_waves::StartListBossWaves(true);
  for (int rank = 0; rank < static_cast<int>(std::size(kArenaLists)); ++rank) {
    WaveTable starts;
    if (rank == 0) starts.push_back(authored_waves::ArenaRank0List0());
    while (static_cast<int>(starts.size()) < kArenaLists[rank])
      starts.push_back(StartList(arena, arenaBosses[rank], rank, random));
    // Match lists are the rank's first arena lists, with the match's own boss waves.
    WaveTable matches(starts.begin(), starts.begin() + kPvPLists);
    for (WaveList& match : matches)
      for (std::size_t b = 0; b < std::size(kBossPositions); ++b) match[kBossPositions[b]] = pvpBosses[rank][b];
    lists.AllArenaStartMaps.push_back(std::move(starts));
    lists.AllPvPStartMaps.push_back(std::move(matches));
  }

  const std::vector<WaveList> pools = arena.ShowMapRandom(random);
  for (int rank = 0; rank < static_cast<int>(pools.size()); ++rank)
    lists.AllArenaRandomMaps.push_back(
        {rank == 0 ? authored_waves::ArenaRank0NormalPool() : pools[rank], authored_waves::ArenaBossPools()[rank]});

  const CreatNewMap evade;
  lists.listMapBranchEvade.resize(kEvadeRows);
  for (int row = 0; row < kEvadeRows; ++row) lists.listMapBranchEvade[row] = evade.CreatLevel(row, random);
  for (const auto& [row, waves] : authored_waves::EvadeRows()) lists.listMapBranchEvade[row] = waves;
  return lists;
}
