#pragma once
// What the waves of a stage hold, as far as the stage core counts it: enemies, special
// enemies and supply carriers. The wave reader fills the census of a stage when it reads the
// stage's wave templates; a stage not yet read counts nothing.
//
//   Stage_Get_Datas::Census(12).enemies = 45;  // the wave reader
//   int toKill = Stage_Get_Datas::GetCountEnemies(12);
class Stage_Get_Datas {
 public:
  struct StageCensus {
    int enemies = 0;         // every placed enemy but end-of-map markers and ignored ids
    int specialEnemies = 0;  // pool id 30039
    int supplies = 0;        // supply carriers, pool id 38002
  };

  // The census of a campaign or branch stage, kept for the run.
  static StageCensus& Census(int _stageIndex);
  // The supply carriers of the current challenge's waves, kept for the run.
  static int& challangeSupplies();

  static int GetCountEnemies(int _stageIndex);
  static int GetCountSpecialEnemies(int _stageIndex);
  static int GetCountSupplyNormal(int _stageIndex);
  static int GetCountSupply();
};
