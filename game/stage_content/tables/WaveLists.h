#pragma once
// The wave lists of every stage and mode, by wave id. Most are authored in WaveLists.cpp;
// the long generated rows (campaign stages 10 on, the arena and match start lists, the
// arena's normal pools, the evade rows) are data, "Datas/Maps/WaveLists" under assets/,
// written once by the wave-list tool (app/) and read once per run.
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/services/json/JsonField.h"

using WaveList = std::vector<int>;
using WaveTable = std::vector<WaveList>;

// The generated rows, as stored in the data file.
struct GeneratedWaveLists {
  WaveTable listMapDatas;                     // every campaign stage, rows 0 to 199
  std::vector<WaveTable> AllArenaStartMaps;   // by arena rank: the fixed lists of 36 ids
  std::vector<WaveTable> AllArenaRandomMaps;  // by arena rank: row 0 normal pool, row 1 boss pool
  std::vector<WaveTable> AllPvPStartMaps;     // by match rank: 5 fixed lists of 36 ids
  WaveTable listMapBranchEvade;               // the 20 evade rows (branch list 0)

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"listMapDatas", &GeneratedWaveLists::listMapDatas},
                      engine::JsonField{"AllArenaStartMaps", &GeneratedWaveLists::AllArenaStartMaps},
                      engine::JsonField{"AllArenaRandomMaps", &GeneratedWaveLists::AllArenaRandomMaps},
                      engine::JsonField{"AllPvPStartMaps", &GeneratedWaveLists::AllPvPStartMaps},
                      engine::JsonField{"listMapBranchEvade", &GeneratedWaveLists::listMapBranchEvade}};
  }
};

inline constexpr std::string_view kWaveListsPath = "Datas/Maps/WaveLists";

// Every table, as the readers of Map_Get_Datas see them.
struct WaveLists {
  WaveTable listMapTryPlayerDatas;
  std::vector<WaveTable> AllArenaStartMaps;
  std::vector<WaveTable> AllArenaRandomMaps;
  std::vector<WaveTable> AllPvPStartMaps;
  WaveTable listMapDatas;
  std::vector<WaveTable> listMapBranchDatas;     // 0 evade, 1 special enemies, 2 protect, 3 help
  std::vector<WaveTable> listMapFightBossDatas;  // by boss; bosses 12, 13, 17 and 18 have none
  std::vector<WaveTable> listMapChallangeDatas;
  WaveTable listMapEndlessDatas;
  WaveTable listMapObstacleDatas;
};

// The authored tables and rows.
namespace authored_waves {
const WaveTable& TryPlayer();
const WaveTable& CampaignFirstRows();         // campaign rows 0 to 9
const std::vector<int>& CampaignBossWaves();  // the boss wave closing stage 0 and each stage ending in 4 or 9
const WaveList& ArenaRank0List0();
const WaveList& ArenaRank0NormalPool();
const WaveTable& ArenaBossPools();                          // by rank
const std::vector<WaveList>& StartListBossWaves(bool pvp);  // by rank: the five boss waves of each list
const std::vector<std::pair<int, WaveList>>& EvadeRows();   // the authored evade rows, by row index
const std::vector<WaveTable>& BranchLists();                // lists 1 to 3
const std::vector<WaveTable>& FightBosses();
const std::vector<WaveTable>& Challanges();
const WaveTable& EndlessPools();
const WaveTable& ObstaclePools();
}  // namespace authored_waves

// The authored tables with the generated rows of the data file; a missing or malformed
// file is reported with its path and leaves the generated tables empty.
WaveLists LoadWaveLists();
