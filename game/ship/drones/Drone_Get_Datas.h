#pragma once
// The wingman drones' catalogue: the balance tables of the twelve drones (20001 to 20012, of
// which the first four are offered), the wingman kinds' gun settings, and the formulas that
// turn a drone's saved rank and level into wingman damage, skill damage, skill length and
// cooldown, and into the prices of levelling, crafting (ranking up) and unlocking it.
#include <array>
#include <vector>

#include "game/ui/rewards/Cards.h"

class Drone_Get_Datas {
 public:
  static constexpr int kFirstDrone = 20001;
  static constexpr int kDrones = 12;
  static constexpr int CountDrones = 4;  // 20001 to 20004 are offered
  static constexpr int MAX_RANK_INDEX = 6;
  static constexpr int kNoCraft = 9999;  // the craft price at the highest rank

  static constexpr std::array<int, MAX_RANK_INDEX + 1> MaxLevelPerRanks = {10, 20, 30, 60, 120, 250, 500};
  static constexpr std::array<int, MAX_RANK_INDEX + 1> CardUpgrades = {0, 10, 20, 80, 250, 350, 500};
  static constexpr std::array<int, kDrones> StartRanks = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  static constexpr std::array<int, kDrones> UnlockNowCosts = {200,  500,  1500, 2500, 3500, 3500,
                                                              4000, 5500, 5500, 4500, 2500, 5500};
  static constexpr std::array<float, kDrones> BaseDamages = {450, 600,  6000, 135, 935,  315,
                                                             650, 1200, 248,  650, 1200, 2650};
  static constexpr std::array<float, kDrones> StartDroneSkillDamages = {556, 10000, 5600, 710,  1999, 2650,
                                                                        933, 5500,  1085, 7200, 1868, 999};
  static constexpr std::array<int, kDrones> PlayerTimeStars = {0, 432000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  static constexpr std::array<int, kDrones> UnlockStarCosts = {0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  static constexpr std::array<float, kDrones> allAbiDroneCooldown = {90,  90,  90, 90, 110, 100,
                                                                     110, 100, 90, 90, 90,  90};

  // The gun of a wingman kind: seconds between volleys, shots per barrel in a burst, the pause
  // after a burst, the bullets' speed and pool id (0 where the kind has none).
  struct Gun {
    float turnRate, shotRate, shotSpeed;
    int idBlt, turnNumber;
  };
  static constexpr Gun d1{0, 0.3f, 18, 80012, 0};
  static constexpr Gun d2{0.5f, 0.1f, 18, 80013, 3};
  static constexpr Gun d3{0, 2, 24, 80014, 3};
  static constexpr Gun d4{0, 3, 0, 0, 3};  // the beam: its rate and burst only
  static constexpr Gun d5{0.68f, 0.1f, 18, 86001, 5};
  static constexpr Gun d6{0.12f, 0.12f, 25, 86005, 1};
  static constexpr Gun d8{1, 1, 18, 86012, 1};
  static constexpr Gun d10{0.12f, 0.12f, 25, 86013, 3};
  static constexpr Gun d11{0.68f, 0.1f, 18, 86017, 1};
  static constexpr Gun d12{1, 1, 18, 86022, 1};

  // Damage of one wingman hit; rank -1 takes the saved (or trial) rank.
  static float GetBaseDamage(int droneIndex, int rank);
  static float GetDroneSkillDamage(int droneIndex);
  // Seconds the drone's skill lasts, by its saved rank; 5 outside the catalogue.
  static float GetDroneSkillAttackDuration(int _indexDrone);
  // Seconds before the skill of the drone in slot 0 or 1 is ready again: never in a challenge
  // whose mission 1 is on; 8 for the very first drone skill ("FIRST_USE_DRONESKILL");
  // 0 for an empty slot; otherwise the drone's cooldown, cut by ability 14.
  static float GetDroneAbilityCooldown(int _indexSlot);

  // Gems to the next rank: 0 while locked, kNoCraft at the highest rank.
  static int GetCostCraftDrone(int _droneIndex);
  static int GetUpgadeCostCoins(int _index, int lv);
  static int GetUpgradeCostGems(int _index, int lv);
  // Shared experience that reaching level `lv` costs.
  static int GetUpgradeCostExp(int lv);

  static bool IsNoStarUnlock(int _droneIndex) { return _droneIndex > kFirstDrone + 1; }
  static bool IsNoUnlockGem(int _droneIndex) { return _droneIndex == 20008; }
  static int GetTimeStarUnlocks(int _droneIndex);
  // The star price now: during the offer (it starts the first time the price is asked once
  // the drone board has been opened) the table's price, after it the largest int, which
  // `StarsStillNeeded` never turns into an overflow.
  static int GetUnlockStarCost(int _droneIndex);
  static int GetUnlockNowCost(int _droneIndex);
  // Stars still to collect for `cost` with `held` stars, never negative and never overflowing.
  static int StarsStillNeeded(int cost, int held);

  // "IsOpenBoardDrone": the drone board has been opened once.
  static bool IsOpenBoardDrone();
  static void SetIsOpenBoardDrone(int value);

  // `count` distinct drones among the offered ones (only unlocked ones when asked), sharing
  // `number` cards at random.
  static std::vector<Cards> GetListCards(int number, int count, bool unlocked);
};
