#pragma once
// Draws evade rows: three sections of 4 to 7 evade waves, opened by 0 (the first) or 2,
// closed by 2, 1; harder levels draw deeper into the three pools.
//
//   engine::Random random(7);
//   WaveList row = CreatNewMap().CreatLevel(12, random);
#include "engine/core/Random.h"
#include "game/stage_content/tables/WaveLists.h"

class CreatNewMap {
 public:
  static constexpr int kLevels = 21;

  WaveTable lisDefault = {{9, 33, 6, 17, 35, 26, 29, 27, 34, 18, 36, 28, 30, 19, 11, 8, 16, 31},
                          {12, 7, 14, 15, 13, 10, 20, 21, 23, 24, 32, 21, 22, 25},
                          {37, 38, 43, 42, 41, 44, 40, 45, 39}};

  WaveList CreatLevel(int level, engine::Random& random) const;
};
