#include "game/ship/droids/Droid_Data_Balance.h"

#include <algorithm>
#include <string>

#include "game/ads_analytics/analytics/LogEvents.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/upgrades/items/Board_Items.h"
#include "game/upgrades/tech/Tech_Datas.h"

namespace {

constexpr float kTimeOutOutsideTable = 15;
constexpr int kDamageStat = 1;
constexpr int kTabledPoints = 5;

// The entry of a per-droid table, clamped to the table so a stray id never reads outside.
template <class T, std::size_t N>
T Entry(const std::array<T, N>& table, int droidIndex) {
  const int index = std::clamp(droidIndex - Droid_Data_Balance::kFirstDroid, 0, static_cast<int>(N) - 1);
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

float Droid_Data_Balance::GetBaseDamage(int _droidIndex) {
  const int points = Board_Items::GetStatPoints(_droidIndex, kDamageStat);
  float factor = 1;
  if (points >= 1) {
    const auto tab = Board_Items::AllStatAmounts().find(_droidIndex);
    const std::vector<float>* values = nullptr;
    if (tab != Board_Items::AllStatAmounts().end())
      if (const auto stat = tab->second.find(kDamageStat); stat != tab->second.end()) values = &stat->second;
    if (values && values->size() > kTabledPoints) {
      const float value = points <= kTabledPoints ? (*values)[static_cast<std::size_t>(points - 1)]
                                                  : (*values)[kTabledPoints - 1] + values->back() * static_cast<float>(points - kTabledPoints);
      factor = 1 + value / 100;
    }
  }
  return factor * Entry(BaseDamages, _droidIndex);
}

float Droid_Data_Balance::GetDroidTimeOut(int _droidIndex) {
  const int index = _droidIndex - kFirstDroid;
  if (index < 0 || index >= static_cast<int>(DroidTimeOut.size())) return kTimeOutOutsideTable;
  return DroidTimeOut[static_cast<std::size_t>(index)];
}

int Droid_Data_Balance::GetUnlockCost(int _droidIndex) { return Entry(UnlockCosts, _droidIndex); }
int Droid_Data_Balance::GetUnlockStarCost(int _droidIndex) { return Entry(UnlockStarCosts, _droidIndex); }
int Droid_Data_Balance::GetDroidRank(int _droidIndex) { return Entry(StartRanks, _droidIndex); }

int Droid_Data_Balance::GetUpgadeCostCoins(int _droidIndex, int _droidLv) {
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
