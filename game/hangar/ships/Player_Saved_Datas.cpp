/*
 * Stores ship progress as integers in PlayerPreferences, under a text key followed by a ship, slot
 * or stat number. Nothing is cached here. While a ship's trial flag is 1, its rank and level come
 * from separate trial keys, so the player's own values stay untouched underneath.
 */
#include "game/hangar/ships/Player_Saved_Datas.h"

#include <string>

#include "game/foundation/store/PlayerPreferences.h"

namespace {

std::string Indexed(const char* key, int index) { return key + std::to_string(index); }

int DefaultShipInSlot(int slotIndex) { return slotIndex == 0 ? 10001 : 10002; }

}  // namespace

bool Player_Saved_Datas::IsPlayerUnlocked(int playerIndex) {
  // Only the number is compared, so any id up to 10002 passes, even one below 1.
  return playerIndex <= 10002 || PlayerPreferences::GetInt(Indexed("PlayerUnlocked", playerIndex), 0) == 1;
}

// The floor of 2 covers the player's own rank only: a stored 1 is returned as 2, but a trial rank
// of 0 is returned as 0.
int Player_Saved_Datas::GetPlayerRank(int id) {
  if (PlayerPreferences::GetInt(Indexed("TRIAL_ID_", id), 0) == 1)
    return PlayerPreferences::GetInt(Indexed("TRIAL_RANK_", id), 0);
  const int rank = PlayerPreferences::GetInt(Indexed("PLAYER_RANK", id), 2);
  return rank <= 1 ? 2 : rank;
}

int Player_Saved_Datas::GetPlayerLevel(int id) {
  if (PlayerPreferences::GetInt(Indexed("TRIAL_ID_", id), 0) == 1)
    return PlayerPreferences::GetInt(Indexed("TRIAL_LEVEL_", id), 0);
  return PlayerPreferences::GetInt(Indexed("PLAYER_LEVEL", id), 0);
}

int Player_Saved_Datas::GetPlayerUsed(int slotIndex) {
  const int id = PlayerPreferences::GetInt(Indexed("PlayerUsed", slotIndex), DefaultShipInSlot(slotIndex));
  if (id >= 1) return id;
  // Both slots are rewritten, not just the bad one, so the two defaults cannot clash with a ship
  // left in the other slot. If slot 1 holds 0, slot 0 becomes 10001 and 10002 is returned.
  for (int slot = 0; slot < 2; ++slot) SetPlayerUsed(slot, DefaultShipInSlot(slot));
  return DefaultShipInSlot(slotIndex);
}

void Player_Saved_Datas::SetPlayerUsed(int slotIndex, int id) {
  PlayerPreferences::SetInt(Indexed("PlayerUsed", slotIndex), id);
}

int Player_Saved_Datas::GetPlayerDefaultSkin(int _playerIndex) {
  return PlayerPreferences::GetInt(Indexed("PLAYER_DEFAULT_SKIN", _playerIndex), -1);
}

void Player_Saved_Datas::SetPlayerDefaultSkin(int _playerIndex, int _level) {
  PlayerPreferences::SetInt(Indexed("PLAYER_DEFAULT_SKIN", _playerIndex), _level);
}

int Player_Saved_Datas::GetTechStatPoints(int i) {
  return PlayerPreferences::GetInt(Indexed("PlayerStatPoints", i), 0);
}

int Player_Saved_Datas::GetTechStatLevel(int i) { return PlayerPreferences::GetInt(Indexed("PlayerStatLevel", i), 0); }
