#pragma once
// The wave tables of the stages and modes; here only what the stage core reads of them.
class Map_Get_Datas {
 public:
  // The fights of a boss run.
  static constexpr int kWavesPerBossFight = 8;

  // The stage that a test build plays when its fixed-stage flag is set.
  static int& mapCurrentPlayTest();
  // In a boss fight, the number of waves of the boss; 0 in any other mode.
  static int GetNumberWaves();
};
