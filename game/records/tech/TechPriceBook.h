#pragma once
// The price book of the tech lab and of every coin-paid level step: the next point of a tech
// stat, the next level of a ship, a drone and a droid, in coins and in gems. Every division and
// product is done on 32-bit floats; `lv` is the current level or point count. `Tech_Datas`
// publishes these prices beside the lab's rules; the ship saves read them from here.
#include <array>

class TechPriceBook {
 public:
  static constexpr int MAX_LV_TECHLAB = 34;
  // Coins to unlock each tech stat; only the secret weapon (stat 4) is bought.
  static constexpr std::array<int, 12> CostUnlockStats = {0, 0, 0, 0, 2000, 0, 0, 0, 0, 0, 0, 0};
  // Droids 101 to 103.
  static constexpr std::array<float, 3> deltaPriceDroids = {1.9f, 1.8f, 1.68f};
  // Caps of ship and drone prices, and of tech stat and droid prices.
  static constexpr int maxUpgradePlayer = 250000;
  static constexpr int maxUpgradeTech = 250000;
  // Base of ship, drone and droid prices by level.
  static constexpr std::array<int, 7> basePriceStatUpgrade = {500, 700, 900, 1100, 1300, 1500, 1800};
  // Ships 10001 to 10022.
  static constexpr std::array<float, 22> deltaPricePlayers = {
      0.108f, 0.108f, 0.106f, 0.098f, 0.083f, 0.093f, 0.088f, 0.103f, 0.103f, 0.088f, 0.093f,
      0.093f, 0.098f, 0.088f, 0.093f, 0.093f, 0.098f, 0.088f, 0.093f, 0.093f, 0.098f, 0.088f};
  // Drones from 20001.
  static constexpr std::array<float, 13> deltaPriceDrones = {0.3f,  0.28f, 0.26f, 0.24f, 0.22f, 0.2f, 0.18f,
                                                             0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f};
  // Base of tech stat prices by points.
  static constexpr std::array<int, 10> basePriceTechStatUpgrade = {200,  400,  600,  900,  1200,
                                                                   1400, 1600, 1800, 2100, 2457};
  // Tech stats 0 to 11.
  static constexpr std::array<float, 12> deltaPriceTechStats = {0.1135f, 0.135f, 0.18f,  0.65f, 0.1f,   0.3f,
                                                                0.19f,   0.36f,  0.225f, 0.12f, 0.115f, 0.115f};
  // Stars the next lab level asks: StartStarCost + level x DeltaStarCost.
  static constexpr int DeltaStarCost = 50;
  static constexpr int StartStarCost = 30;
  // Gems of the lab levels 0 to 9; later levels follow a formula.
  static constexpr std::array<int, 10> CostUpgradeTechLab = {1500, 3500,  5500,  7500,  8500,
                                                             9500, 11000, 13000, 15000, 16500};

  static int NumberTechStats() { return static_cast<int>(deltaPriceTechStats.size()); }

  // Gems and stars of the lab level after `labLevel`.
  static int GetCostUpgradeAt(int labLevel);
  static int GetStarToUpgradeAt(int labLevel);

  // Coins of the next point of tech stat `index` (0 to 11).
  static int GetTechStatUpgradePrice(int index, int lv);
  // Coins of the next level of ship `index` (its id), drone `index` (its id) and droid
  // `index` (id - 101).
  static int GetPlayerUpgradePrice(int index, int lv);
  static int GetDroneUpgradePrice(int index, int lv);
  static int GetDroidUpgradePrice(int index, int lv);
  // The same steps in gems.
  static int GetUpgradePlayerPriceGem(int index, int lv);
  static int GetUpgradeDronePriceGem(int index, int lv);
  static int GetUpgradeDroidPriceGem(int index, int lv);
};
