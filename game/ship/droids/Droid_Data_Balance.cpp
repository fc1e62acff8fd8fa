/*
 * Answers questions about a droid from its id, which becomes an index into the header's tables,
 * and saves level and unlock under PlayerPreferences keys ending in that id. It is tied to
 * Board_Items both ways: the board's stat points raise the damage here, and the board learns
 * through IsBought whether a droid is unlocked.
 */
#include "game/ship/droids/Droid_Data_Balance.h"

#include <algorithm>
#include <string>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/items/Board_Items.h"
#include "game/records/tech/Tech_Datas.h"

namespace {

constexpr float kTimeOutOutsideTable = 15;
constexpr int kDamageStat = 1;

// The entry of a per-droid table, clamped to the table so a stray id never reads outside.
template <class T, std::size_t N>
T Entry(const std::array<T, N>& table, int droidIndex) {
  // Id 101 is index 0. In a table of three, id 100 gets the entry of 101 and id 110 that of 103.
  const int index = std::clamp(droidIndex - Droid_Data_Balance::kFirstDroid, 0, static_cast<int>(N) - 1);
  return table[static_cast<std::size_t>(index)];
}

// The items board reads a droid's unlock through its owner's accessor.
[[maybe_unused]] const bool kItemsHook = (Board_Items::isDroidBought() = &Droid_Data_Balance::IsBought, true);

}  // namespace

float Droid_Data_Balance::GetBaseDamage(int _droidIndex) {
  // The stat amount is a percentage: 60 makes the factor 1.6, so droid 101 with base 500 deals
  // 800.
  const float factor = 1 + Board_Items::GetStatAmount(_droidIndex, kDamageStat) / 100;
  return factor * Entry(BaseDamages, _droidIndex);
}

float Droid_Data_Balance::GetDroidTimeOut(int _droidIndex) {
  // Checked here instead of clamped, so a stray id gets the fallback: 104 is index 3 and still in
  // the table, while 100 is index -1 and gets 15.
  const int index = _droidIndex - kFirstDroid;
  if (index < 0 || index >= static_cast<int>(DroidTimeOut.size())) return kTimeOutOutsideTable;
  return DroidTimeOut[static_cast<std::size_t>(index)];
}

int Droid_Data_Balance::GetUnlockCost(int _droidIndex) { return Entry(UnlockCosts, _droidIndex); }
int Droid_Data_Balance::GetUnlockStarCost(int _droidIndex) { return Entry(UnlockStarCosts, _droidIndex); }
int Droid_Data_Balance::GetDroidRank(int _droidIndex) { return Entry(StartRanks, _droidIndex); }

int Droid_Data_Balance::GetUpgadeCostCoins(int _droidIndex, int _droidLv) {
  // Tech_Datas is asked with an index from 0, so droid 101 is passed as 0.
  return Tech_Datas::GetDroidUpgradePrice(_droidIndex - kFirstDroid, _droidLv);
}

int Droid_Data_Balance::GetUpgradeCostGems(int _droidIndex, int _droidLv) {
  return Tech_Datas::GetUpgradeDroidPriceGem(_droidIndex - kFirstDroid, _droidLv);
}

void Droid_Data_Balance::SetDroidLevel(int _droidIndex, int _lv) {
  PlayerPreferences::SetInt("DROID_LEVEL" + std::to_string(_droidIndex), _lv);
}

bool Droid_Data_Balance::IsBought(int _droidIndex) {
  return PlayerPreferences::GetInt("DROID_UNLOCKED" + std::to_string(_droidIndex), 0) == 1;
}

void Droid_Data_Balance::SetBought(int _droidIndex) {
  LogEvents::LogEventBuyDroids(_droidIndex);
  PlayerPreferences::SetInt("DROID_UNLOCKED" + std::to_string(_droidIndex), 1);
}
