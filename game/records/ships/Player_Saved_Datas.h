#pragma once
// Saved ship progress, straight through the device store at every call: owned ships, each
// ship's level, rank, cards and skin, the two hangar slots, the rank-up offer of the day and
// the raw tech lab values. While a ship is on trial ("TRIAL_ID_" + id = 1) its level and rank
// read the trial's values, so every reader sees the lent ship at its trial strength.
#include <array>

class Player_Saved_Datas {
 public:
  static constexpr int kFirstShip = 10001;
  static constexpr int kShips = 22;
  // Highest level and cards spent, by rank index 0 to 6 (C to XS).
  static constexpr std::array<int, 7> MaxLevelPerRanks = {10, 20, 30, 60, 120, 250, 500};
  static constexpr std::array<int, 7> CardUpgrades = {0, 20, 50, 80, 250, 500, 800};
  // The rank each ship starts at, by id - 10001; a ship's skin number is rank + 1 - this.
  static constexpr std::array<int, kShips> StartRanks = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                                         2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  static constexpr int MAX_RANK_INDEX = static_cast<int>(MaxLevelPerRanks.size()) - 1;

  // Ships 10001 and 10002 always; others when "PlayerUnlocked" + id holds 1.
  static bool IsPlayerUnlocked(int id);
  // Logs the unlock with its kind of acquisition (a purchase type), remembers it as the last
  // unlocked ship and owns it; a trial of the ship ends at once, so the owned rank reads again.
  static void SetPlayerUnlocked(int id, int type);
  // Clears the trial keys of a ship or drone ("TRIAL_ID_", "_RANK_", "_LEVEL_", "_TIME_").
  static void ClearTrialKeys(int id);
  static int GetPlayerLevel(int id);
  static void SetPlayerLevel(int id, int level);
  // "PLAYER_RANK" + id, default 2, a stored rank of 1 or less rewritten as 2.
  static int GetPlayerRank(int id);
  // Raising the offered ship beyond its offered rank ends the offer.
  static void SetPlayerRank(int id, int rank);
  static int GetPlayerCards(int id);
  static void SetPlayerCards(int id, int cards);
  // The ship in hangar slot 0 or 1 ("PlayerUsed" + slot, 10001 and 10002 by default). A slot
  // read below 1 heals alone: to its default, or to the other default when the other slot
  // already holds that one.
  static int GetPlayerUsed(int slotIndex);
  static void SetPlayerUsed(int slotIndex, int id);
  // When both slots hold one ship, slot 0 takes the first owned offered ship that differs.
  static void CheckDoubleIDShip();
  // "PLAYER_DEFAULT_SKIN" + id, -1 when none.
  static int GetPlayerDefaultSkin(int _playerIndex);
  static void SetPlayerDefaultSkin(int _playerIndex, int _level);
  // Gems of the next rank: 0 when not owned, 9999 at the top rank.
  static int GetCostCraftPlayer(int id);
  // Coins and gems of a level-up from `level`.
  static int GetUpgadeCostCoins(int id, int level);
  static int GetUpgradeCostGems(int id, int level);

  // "LastShipUnlocked", "IndexPlayerOffer", "IndexPlayerRankOffer"; -1 when unset.
  static int LastShipUnlocked();
  static void SetLastShipUnlocked(int id);
  static int IndexPlayerOffer();
  static void SetIndexPlayerOffer(int id);
  static int IndexPlayerRankOffer();
  static void SetIndexPlayerRankOffer(int rank);
  // Chooses the rank-up offer of the new day.
  static void CheckOffer();

  // Raw tech lab values; every reader but the tech rules goes through `Tech_Datas`.
  static int GetTechStatPoints(int i);
  static void SetTechStatPoints(int i, int points);
  static int GetTechStatLevel(int i);
  static void SetTechStatLevel(int i, int level);
  static int GetTechLabLevel();
  static void SetTechLabLevel(int level);
};
