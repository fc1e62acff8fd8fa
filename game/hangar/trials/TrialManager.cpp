/*
 * Gathers the trial ids once at start, then on every frame ends those whose stored end has passed.
 * The sale-pack slots live in the preferences as numbered pairs of id and rank, and an id of 0
 * marks a free slot. Parking reads the slots through the same filter as the offers, so both agree
 * on which are free.
 */
#include "game/hangar/trials/TrialManager.h"

#include <algorithm>
#include <string>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace {
std::string IdKey(int n) { return "TRIAL_ID_SHIP_SALE_PACKS_" + std::to_string(n); }
std::string RankKey(int n) { return "TRIAL_RANK_SHIP_SALE_PACKS_" + std::to_string(n); }
}  // namespace

void TrialManager::Start() {
  allTrials.clear();
  for (int id : Player_Get_Datas::GetListAllIdPlayerActived())
    if (ShipTrial::IsTrialRunning(id) || ShipTrial::IsTrialExpried(id)) allTrials.push_back(id);
}

void TrialManager::Update() {
  std::vector<int> expired;
  for (int id : allTrials)
    if (ShipTrial::IsTrialExpried(id)) expired.push_back(id);
  // The expired ids were copied out first, because erasing from allTrials inside a loop over it
  // would invalidate that loop's iterator.
  for (int id : expired) {
    std::erase(allTrials, id);
    ResetTrial(id);
  }
}

void TrialManager::ResetTrial(int id) { ShipTrial::EndTrial(id); }

void TrialManager::ResetShipTrial(int id, int rank) {
  if (ShipTrial::IsDrone(id) || Player_Saved_Datas::IsPlayerUnlocked(id)) return;
  const std::array<int, kSalePacks> parked = GetAllIDShipSalePacks();
  if (std::find(parked.begin(), parked.end(), id) != parked.end()) return;
  // A slot whose ship has since been bought reads as 0 and is reused: {10005, 10006, 0} with 10005
  // bought becomes {0, 10006, 0}, so the next ship goes into slot 0.
  const auto free = std::find(parked.begin(), parked.end(), 0);
  if (free == parked.end()) return;
  const int n = static_cast<int>(free - parked.begin());
  PlayerPreferences::SetInt(IdKey(n), id);
  PlayerPreferences::SetInt(RankKey(n), rank);
}

std::array<int, TrialManager::kSalePacks> TrialManager::GetAllIDShipSalePacks() {
  std::array<int, kSalePacks> ids{};
  for (int n = 0; n < kSalePacks; ++n) {
    const int id = PlayerPreferences::GetInt(IdKey(n), 0);
    ids[static_cast<std::size_t>(n)] = id > 0 && !Player_Saved_Datas::IsPlayerUnlocked(id) ? id : 0;
  }
  return ids;
}

std::array<int, TrialManager::kSalePacks> TrialManager::GetAllRankShipSalePacks() {
  std::array<int, kSalePacks> ranks{};
  for (int n = 0; n < kSalePacks; ++n) ranks[static_cast<std::size_t>(n)] = PlayerPreferences::GetInt(RankKey(n), 2);
  return ranks;
}

void TrialManager::Reset() {
  for (int n = 0; n < kSalePacks; ++n) {
    PlayerPreferences::SetInt(IdKey(n), 0);
    PlayerPreferences::SetInt(RankKey(n), 2);
  }
}
