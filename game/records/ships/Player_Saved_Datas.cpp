/*
 * Turns each piece of ship progress into an integer stored under a text prefix plus an id, and
 * keeps no copy of its own, so a getter reads what the last setter wrote. Trial keys redirect only
 * the reads of level and rank, while the setters go on writing the owned keys. CheckOffer stores
 * an offered ship with the rank it had then, and SetPlayerRank compares against that pair to end
 * the offer. At static initialization the ship queries are also registered as progress hooks.
 */
#include "game/records/ships/Player_Saved_Datas.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/tech/TechSaves.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

std::string Indexed(const char* key, int index) { return key + std::to_string(index); }
int Read(const char* key, int id, int fallback) { return PlayerPreferences::GetInt(Indexed(key, id), fallback); }
void Write(const char* key, int id, int value) { PlayerPreferences::SetInt(Indexed(key, id), value); }

bool OnTrial(int id) { return Read("TRIAL_ID_", id, 0) == 1; }

int DefaultShipInSlot(int slotIndex) { return slotIndex == 0 ? 10001 : 10002; }

// Gems of ranks S, SS, X and XS by ship; any other ship pays the common row.
struct CraftRow {
  std::vector<int> ships;
  std::array<int, 4> gems;
};
// The table is built on the first call and then shared, so a caller running during static
// initialization still finds it filled.
const std::vector<CraftRow>& CraftRows() {
  static const std::vector<CraftRow> rows = {
      {{10001}, {850, 1800, 2800, 4800}},
      {{10002, 10003}, {1500, 2500, 3500, 5500}},
      {{10008, 10009, 10018}, {2500, 3500, 4500, 6500}},
      {{10004, 10013}, {3500, 4500, 5500, 8500}},
      {{10006, 10011}, {4500, 5500, 6500, 9500}},
      {{10012, 10014, 10017, 10020, 10022}, {5500, 6500, 8500, 12500}},
      {{10016, 10019, 10021}, {6500, 8500, 9500, 15000}},
  };
  return rows;
}
constexpr std::array<int, 4> kCommonCraftRow = {6500, 8500, 9500, 12500};
// Column 0 of a gem row is the price of reaching rank index 3, and column 3 that of reaching index
// 6.
constexpr int kFirstPricedRank = 3;

// The list must not be empty, and the drawn number is used directly as an index, so this relies on
// Range leaving out its upper bound.
int Pick(const std::vector<int>& list) {
  return list[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(list.size())))];
}
bool Holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// The cloud snapshot and the wallet read the ships and the hangar slots as these answer them.
void InstallProgressHooks(ProgressHooks& hooks) {
  hooks.GetListAllIdPlayers = [] { return Player_Get_Datas::GetListAllIdPlayers(); };
  hooks.GetListAllIdPlayerActived = [] { return Player_Get_Datas::GetListAllIdPlayerActived(); };
  hooks.IsPlayerUnlocked = &Player_Saved_Datas::IsPlayerUnlocked;
  hooks.GetPlayerUsed = &Player_Saved_Datas::GetPlayerUsed;
  hooks.SetPlayerUsed = &Player_Saved_Datas::SetPlayerUsed;
  hooks.NumberTechStats = &Tech_Datas::NumberTechStats;
}
// The variable exists only so that its initializer registers the hooks; its value is not read
// here.
[[maybe_unused]] const bool kProgressHooks = ProgressHooks::AddOwner(&InstallProgressHooks);

}  // namespace

// The comparison also accepts every id below 10001, without reading a key.
bool Player_Saved_Datas::IsPlayerUnlocked(int id) { return id <= 10002 || Read("PlayerUnlocked", id, 0) == 1; }

void Player_Saved_Datas::SetPlayerUnlocked(int id, int type) {
  GameAnalyser::LogEventUnlockShip(type, id);
  LogEvents::LogEventBuyPlayers(id);
  SetLastShipUnlocked(id);
  Write("PlayerUnlocked", id, 1);
  // Without this, level and rank would go on reading the trial keys of a ship that is now owned.
  if (OnTrial(id)) ClearTrialKeys(id);
}

void Player_Saved_Datas::ClearTrialKeys(int id) {
  // The zero in "TRIAL_ID_" is what ends the trial for OnTrial. The time is stored as a string, so
  // it is written separately.
  for (const char* key : {"TRIAL_ID_", "TRIAL_RANK_", "TRIAL_LEVEL_"}) Write(key, id, 0);
  PlayerPreferences::SetString(Indexed("TRIAL_TIME_", id), "");
}

int Player_Saved_Datas::GetPlayerLevel(int id) {
  return OnTrial(id) ? Read("TRIAL_LEVEL_", id, 0) : Read("PLAYER_LEVEL", id, 0);
}
// During a trial this changes the owned level only; GetPlayerLevel shows it once the trial ends.
void Player_Saved_Datas::SetPlayerLevel(int id, int level) { Write("PLAYER_LEVEL", id, level); }

int Player_Saved_Datas::GetPlayerRank(int id) {
  // The owned rank is repaired even during a trial, so this getter can write to the store. The
  // trial rank is returned as stored and may be below 2.
  if (Read("PLAYER_RANK", id, 2) <= 1) Write("PLAYER_RANK", id, 2);
  return OnTrial(id) ? Read("TRIAL_RANK_", id, 0) : Read("PLAYER_RANK", id, 2);
}

void Player_Saved_Datas::SetPlayerRank(int id, int rank) {
  // For a ship offered at rank 3, writing 3 keeps the offer and writing 4 ends it.
  if (id == IndexPlayerOffer() && IndexPlayerRankOffer() < rank) {
    SetIndexPlayerOffer(-1);
    SetIndexPlayerRankOffer(-1);
  }
  Write("PLAYER_RANK", id, rank);
  GameAnalyser::LogEventUpgradeRankShip(id, rank);
}

int Player_Saved_Datas::GetPlayerCards(int id) { return Read("PLAYER_CARDS", id, 0); }
void Player_Saved_Datas::SetPlayerCards(int id, int cards) { Write("PLAYER_CARDS", id, cards); }

int Player_Saved_Datas::GetPlayerUsed(int slotIndex) {
  const int id = Read("PlayerUsed", slotIndex, DefaultShipInSlot(slotIndex));
  if (id >= 1) return id;
  // The other slot is read raw, because two slots both below 1 would otherwise heal each other in
  // endless recursion.
  const int other = Read("PlayerUsed", slotIndex == 0 ? 1 : 0, DefaultShipInSlot(slotIndex == 0 ? 1 : 0));
  const int own = DefaultShipInSlot(slotIndex);
  // If slot 0 holds 0 and slot 1 holds 10001, slot 0 becomes 10002, so healing does not create a
  // double.
  const int healed = other == own ? DefaultShipInSlot(slotIndex == 0 ? 1 : 0) : own;
  SetPlayerUsed(slotIndex, healed);
  return healed;
}

void Player_Saved_Datas::SetPlayerUsed(int slotIndex, int id) { Write("PlayerUsed", slotIndex, id); }

void Player_Saved_Datas::CheckDoubleIDShip() {
  const int second = GetPlayerUsed(1);
  if (GetPlayerUsed(0) != second) return;
  // The order of the list decides which ship is taken; if no owned ship differs, both slots stay
  // as they are.
  for (int id : Player_Get_Datas::GetListAllIdPlayerActived())
    if (IsPlayerUnlocked(id) && id != second) {
      SetPlayerUsed(0, id);
      return;
    }
}

int Player_Saved_Datas::GetPlayerDefaultSkin(int _playerIndex) { return Read("PLAYER_DEFAULT_SKIN", _playerIndex, -1); }
void Player_Saved_Datas::SetPlayerDefaultSkin(int _playerIndex, int _level) {
  Write("PLAYER_DEFAULT_SKIN", _playerIndex, _level);
}

// Prices the step to the next rank: ship 10008 at rank index 3 has next = 4, column 1 of its row,
// so 3500 gems.
int Player_Saved_Datas::GetCostCraftPlayer(int id) {
  if (!IsPlayerUnlocked(id)) return 0;
  const int rank = GetPlayerRank(id);
  // Must come before the lookup, since a next rank of 7 would index past the four columns.
  if (rank >= MAX_RANK_INDEX) return 9999;
  const int next = rank + 1;
  // Keeps the column from going negative. Only a trial rank of 1 or less gets here, as an owned
  // rank reads as at least 2.
  if (next < kFirstPricedRank) return 0;
  const std::array<int, 4>* row = &kCommonCraftRow;
  for (const CraftRow& r : CraftRows())
    if (Holds(r.ships, id)) row = &r.gems;
  return (*row)[static_cast<std::size_t>(next - kFirstPricedRank)];
}

int Player_Saved_Datas::GetUpgadeCostCoins(int id, int level) { return Tech_Datas::GetPlayerUpgradePrice(id, level); }
int Player_Saved_Datas::GetUpgradeCostGems(int id, int level) {
  return Tech_Datas::GetUpgradePlayerPriceGem(id, level);
}

int Player_Saved_Datas::LastShipUnlocked() { return PlayerPreferences::GetInt("LastShipUnlocked", -1); }
void Player_Saved_Datas::SetLastShipUnlocked(int id) { PlayerPreferences::SetInt("LastShipUnlocked", id); }
int Player_Saved_Datas::IndexPlayerOffer() { return PlayerPreferences::GetInt("IndexPlayerOffer", -1); }
void Player_Saved_Datas::SetIndexPlayerOffer(int id) { PlayerPreferences::SetInt("IndexPlayerOffer", id); }
int Player_Saved_Datas::IndexPlayerRankOffer() { return PlayerPreferences::GetInt("IndexPlayerRankOffer", -1); }
void Player_Saved_Datas::SetIndexPlayerRankOffer(int rank) { PlayerPreferences::SetInt("IndexPlayerRankOffer", rank); }

// The old offer is dropped first, so each early return below that sets nothing leaves no offer.
void Player_Saved_Datas::CheckOffer() {
  SetIndexPlayerOffer(-1);
  SetIndexPlayerRankOffer(-1);
  if (Stage_Datas::StageTarget() < 9) return;
  std::vector<int> candidates;
  // The limit is 5, so ranks 0 to 4 qualify and the last step, from 5 to 6, is not offered.
  for (int id : Player_Get_Datas::GetListAllIdPlayerActived())
    if (IsPlayerUnlocked(id) && GetPlayerRank(id) < MAX_RANK_INDEX - 1) candidates.push_back(id);
  if (candidates.empty()) return;
  std::vector<int> list;
  // Narrows the candidates to ships exactly at their rank's level cap, such as level 30 at rank 2.
  // The clamp keeps the table index valid.
  for (int id : candidates)
    if (GetPlayerLevel(id) ==
        MaxLevelPerRanks[static_cast<std::size_t>(std::clamp(GetPlayerRank(id), 0, MAX_RANK_INDEX))])
      list.push_back(id);
  // At most one draw is made: below 60 for a single capped ship, below 80 for two or more, and
  // none when no ship is capped.
  const bool capped = (list.size() == 1 && engine::Random::Global().Range(0, 101) < 60) ||
                      (list.size() >= 2 && engine::Random::Global().Range(0, 101) < 80);
  if (!capped) {
    list.clear();
    const int last = LastShipUnlocked();
    // The last unlocked ship gets this preference once, then is forgotten. If it is not a
    // candidate yet, it stays remembered for a later call.
    if (last != -1 && Holds(candidates, last)) {
      SetIndexPlayerOffer(last);
      SetIndexPlayerRankOffer(GetPlayerRank(last));
      SetLastShipUnlocked(-1);
      return;
    }
    for (int slot = 0; slot < 2; ++slot)
      if (Holds(candidates, GetPlayerUsed(slot))) list.push_back(GetPlayerUsed(slot));
  }
  // Falls back to all candidates when neither hangar ship qualifies; the earlier return guarantees
  // that Pick gets a non-empty list.
  const int offered = Pick(list.empty() ? candidates : list);
  SetIndexPlayerOffer(offered);
  SetIndexPlayerRankOffer(GetPlayerRank(offered));
}

int Player_Saved_Datas::GetTechStatPoints(int i) { return TechSaves::GetTechStatPoints(i); }
void Player_Saved_Datas::SetTechStatPoints(int i, int points) { TechSaves::SetTechStatPoints(i, points); }
int Player_Saved_Datas::GetTechStatLevel(int i) { return TechSaves::GetTechStatLevel(i); }
void Player_Saved_Datas::SetTechStatLevel(int i, int level) { TechSaves::SetTechStatLevel(i, level); }
int Player_Saved_Datas::GetTechLabLevel() { return TechSaves::GetTechLabLevel(); }
void Player_Saved_Datas::SetTechLabLevel(int level) { TechSaves::SetTechLabLevel(level); }
