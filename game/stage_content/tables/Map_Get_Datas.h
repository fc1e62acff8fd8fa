#pragma once
// Which waves make up each stage and each special mode, by wave id (ids above 7000 are boss
// waves). The readers pick the list of a run from the play settings; indices from outside
// (stage, boss, fight, rank, list) are clamped, so a reader always answers with a list of
// its table, or an empty list when the table itself is empty.
//
//   WaveList waves = Map_Get_Datas::GetListWaves(Stage_Datas::StageCurrent());
#include <array>

#include "game/stage_content/tables/WaveLists.h"

class Map_Get_Datas {
 public:
  static constexpr int NumberChallanges = 4;

  // The stage that a test build plays when its fixed-stage flag is set.
  static int& mapCurrentPlayTest();

  // The tables, built once per run.
  static const WaveLists& tables();

  // The waves of the run: a boss fight's fight, a challenge's row 1, a random try-out row,
  // else the campaign stage `mapIndex` or, on a branch stage, its branch row.
  static WaveList GetListWaves(int mapIndex);
  static WaveList GetListMapArena(int rank, int index);
  static WaveList GetListMapPvP(int rank, int index);
  // A uniformly drawn list index of the rank.
  static int GetListMapArenaRandom(int rank);
  static int GetListMapPvPRandom(int rank);
  // In a boss fight, the number of fights of the boss; 0 in any other mode.
  static int GetNumberWaves();
  // Draws a row index per challenge (kept, not read by the game).
  static void DailyReset();
  static const std::array<int, NumberChallanges>& mapChallangeIndexs();
  // The last wave of stage 0 and of each stage whose index ends in 4 or 9.
  static std::vector<int> GetListBossWaveNormal();
};
