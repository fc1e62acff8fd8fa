#pragma once
// Draws arena and match start lists and the arena's random pools from the survival pools.
//
//   engine::Random random(7);
//   CreatMapArena arena;
//   WaveList list = arena.CreatMap(5, 21, 6, 10, random);
#include <string>

#include "engine/core/Random.h"
#include "game/stage_content/tables/WaveLists.h"

class CreatMapArena {
 public:
  WaveTable listMapEndlessDatas = authored_waves::EndlessPools();
  WaveList lisWaveBoss = {9010, 7008, 9002, 7001, 9003, 7003, 9004, 7002, 9005, 7004, 9007, 7005, 9006,
                          7006, 9008, 7010, 9009, 7009, 9011, 7011, 9012, 7006, 9013, 7004, 9014};

  // For each pool from indexS to indexE - 1, up to `numberRdSW` distinct draws (one fewer
  // per pool, at least 1); a boss wave follows the 3rd, 9th, 16th, 25th and 40th id, and one
  // more closes the list. Boss indices past the list keep to its last wave.
  WaveList CreatMap(int indexS, int indexE, int numberRdSW, int indexSWBoss, engine::Random& random) const;
  // `numberRdInWave` distinct draws from each pool from indexS to indexE - 1, in pool order.
  WaveList CreatListWaveRandom(int indexS, int indexE, int numberRdInWave, engine::Random& random) const;
  // The random pools of ranks 0 to 9 (indexS = 10 + rank, indexE = min(20 + rank, 26), 3 draws).
  std::vector<WaveList> ShowMapRandom(engine::Random& random) const;
  // Five start lists for each of ranks 5 to 9: CreatMap(rank, rank + 16, 6, boss index), the
  // boss index starting at 10 for rank 5 and growing by 2 per rank.
  std::vector<std::vector<WaveList>> ShowMapFix(engine::Random& random) const;

  static WaveTable CopyLis(const WaveTable& lists) { return lists; }
  static std::string DisplayLisWave(const WaveList& waves);
};
