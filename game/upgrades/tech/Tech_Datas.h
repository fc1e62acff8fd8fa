#pragma once
// Tech lab stats, as far as the stage core reads them.
class Tech_Datas {
 public:
  // Points the player has in tech stat `index` (stat 4 is the overdrive skill; 0 means
  // locked). During a try-out in the stage scene only stat 1 counts, as 1.
  static int GetTechStatPoints(int index);
  // The ability level of tech stat `index`; 0 during a try-out in the stage scene.
  static int GetTechStatLevel(int index);
  // The tech lab's level; until the tech lab comes, 0.
  static int GetTechLabLevel();
  // Coin and gem prices of one level step of drone `index` and of droid `index` (id - 101);
  // until the tech price tables come, 0.
  static int GetDroneUpgradePrice(int index, int level);
  static int GetUpgradeDronePriceGem(int index, int level);
  static int GetDroidUpgradePrice(int index, int level);
  static int GetUpgradeDroidPriceGem(int index, int level);
};
