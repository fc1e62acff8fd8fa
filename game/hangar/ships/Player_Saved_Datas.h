#pragma once
// Saved ship progress, as far as the stage core reads it.
#include <array>

class Player_Saved_Datas {
 public:
  static constexpr int kFirstShip = 10001;
  static constexpr int kShips = 22;
  // The rank each ship starts at, by id - 10001.
  static constexpr std::array<int, kShips> StartRanks = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                                         2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

  // Ships 10001 and 10002 always; others when "PlayerUnlocked" + id holds 1.
  static bool IsPlayerUnlocked(int playerIndex);
  // "PLAYER_RANK" + id, default 2, a stored rank of 1 or less raised to 2; during a ship
  // trial ("TRIAL_ID_" + id = 1) "TRIAL_RANK_" + id, default 0.
  static int GetPlayerRank(int id);
  // "PLAYER_LEVEL" + id, default 0; during a ship trial "TRIAL_LEVEL_" + id.
  static int GetPlayerLevel(int id);
  // The ship in slot 0 or 1 ("PlayerUsed" + slot, 10001 and 10002 by default); a stored
  // value below 1 resets both slots.
  static int GetPlayerUsed(int slotIndex);
  static void SetPlayerUsed(int slotIndex, int id);
  // "PLAYER_DEFAULT_SKIN" + id, -1 when none.
  static int GetPlayerDefaultSkin(int _playerIndex);
  static void SetPlayerDefaultSkin(int _playerIndex, int _level);
  // Tech lab points and level of stat i ("PlayerStatPoints" + i, "PlayerStatLevel" + i).
  static int GetTechStatPoints(int i);
  static int GetTechStatLevel(int i);
};
