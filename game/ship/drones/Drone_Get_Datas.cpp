/*
 * Turns a drone's rank and level, read through `Drone_Saved_Datas`, into damage, skill timing and
 * prices. The damage formulas multiply a table entry by a level factor, a rank factor and an
 * ability bonus. Trial values flow in unnoticed, since the saved getters swap them in. Some
 * questions have side effects: the cooldown uses up the first-skill flag, and the star price can
 * start the offer's clock.
 */
#include "game/ship/drones/Drone_Get_Datas.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/ui/rewards/CardDraw.h"

namespace {

constexpr int kAbilityCooldownCut = 14, kAbilitySkillDamage = 20, kAbilityWingmanDamage = 21;
constexpr int kNoCooldownMission = 1;
constexpr float kFirstSkillCooldown = 8;
constexpr float kDamagePerLevel = 0.16f;

using D = Drone_Get_Datas;

int AbilityCount(int ability) {
  // The hook may be unset, for instance outside a run; then each ability counts 0 and the bonuses
  // vanish.
  const auto& count = Player_Get_Datas::abilityCount();
  return count ? count(ability) : 0;
}

// The entry of a drone, the last one for an id past the table (and the first before it).
template <typename T, std::size_t N>
T Entry(const std::array<T, N>& table, int droneIndex) {
  // Id 20005 gives index 4, 99999 is held at 11 and 0 at index 0, so no id reads outside the
  // table.
  return table[static_cast<std::size_t>(std::clamp(droneIndex - D::kFirstDrone, 0, static_cast<int>(N) - 1))];
}

// For callers that want a fixed answer for an unknown id instead of the nearest entry that `Entry`
// gives.
bool InCatalogue(int droneIndex) { return droneIndex >= D::kFirstDrone && droneIndex < D::kFirstDrone + D::kDrones; }

float RankFactor(int rank) {
  switch (rank) {
    case 1: return 1.0f;
    case 2: return 1.2f;
    case 3: return 1.35f;
    case 4: return 1.5f;
    // Taken by ranks 5 and 6, but also by rank 0, which a drone on trial has when no trial rank is
    // stored.
    default: return 1.56f;
  }
}

// Unlike `RankFactor`, rank 0 counts here like ranks 1 and 2.
float SkillRankFactor(int rank) {
  if (rank < 3) return 1.2f;
  if (rank == 3) return 1.23f;
  if (rank == 4) return 1.25f;
  return 1.26f;
}

// Linear in the level and not capped: level 0 gives 1, level 10 gives 2.6. On trial it is the
// trial's level.
float LevelFactor(int droneIndex) {
  return 1 + kDamagePerLevel * static_cast<float>(Drone_Saved_Datas::GetDroneLevel(droneIndex));
}

// Gems to reach rank 3 to 6 (ranks 0 to 2 cost nothing), one table per group of drones.
using CraftTable = std::array<int, D::MAX_RANK_INDEX + 1>;
// The index is the rank to be reached, not the current one: going from rank 2 to 3 in the first
// table costs 500.
constexpr CraftTable kCraftA = {0, 0, 0, 500, 1200, 2800, 4000};
constexpr CraftTable kCraftB = {0, 0, 0, 850, 1500, 3500, 5000};
constexpr CraftTable kCraftC = {0, 0, 0, 1300, 2500, 4500, 6500};
constexpr CraftTable kCraftD = {0, 0, 0, 1500, 3000, 5000, 7200};
constexpr CraftTable kCraftE = {0, 0, 0, 1800, 3500, 5500, 8000};
constexpr CraftTable kCraftF = {0, 0, 0, 2300, 4500, 6500, 9000};
constexpr CraftTable kCraftG = {0, 0, 0, 4300, 6500, 8000, 10000};
constexpr CraftTable kCraftH = {0, 0, 0, 3300, 5500, 6500, 9000};
// One pointer per drone in id order, so some drones share a table: 20005 and 20006 use E, and
// 20008, 20009 and 20012 use G.
constexpr std::array<const CraftTable*, D::kDrones> kCraftTables = {&kCraftA, &kCraftB, &kCraftC, &kCraftD,
                                                                    &kCraftE, &kCraftE, &kCraftF, &kCraftG,
                                                                    &kCraftG, &kCraftH, &kCraftD, &kCraftG};

// Skill length in seconds below rank 3, at rank 3 and above it.
struct Lengths {
  float low, mid, high;
};
// Rows follow the ids from 20001; a new row must keep that order.
constexpr std::array<Lengths, D::kDrones> kLengths = {{
    {5, 6, 7},
    {5, 6, 6},
    {6, 7, 8},
    {6, 7, 8},
    {6, 7, 8},
    {8, 9, 10},
    {6, 7, 8},
    {6, 7, 8},
    {6, 7, 8},
    {6, 7, 8},
    {8, 9, 10},
    {10, 11, 12},
}};

std::string StarStampKey(int droneIndex) { return "TIME_UNLOCK_BY_STAR_" + std::to_string(droneIndex); }

}  // namespace

float Drone_Get_Datas::GetBaseDamage(int droneIndex, int rank) {
  // Only the rank can be given by the caller; the level is the saved or trial one in either case.
  // Drone 20001 at rank 2 and level 0 gives 450 * 1 * 1.2 = 540.
  if (rank == -1) rank = Drone_Saved_Datas::GetDroneRank(droneIndex);
  return LevelFactor(droneIndex) * Entry(BaseDamages, droneIndex) * RankFactor(rank) *
         (1 + Player_Get_Datas::abi21AddDmgDrone * static_cast<float>(AbilityCount(kAbilityWingmanDamage)));
}

float Drone_Get_Datas::GetDroneSkillDamage(int droneIndex) {
  const int rank = Drone_Saved_Datas::GetDroneRank(droneIndex);
  return Entry(StartDroneSkillDamages, droneIndex) * (LevelFactor(droneIndex) * SkillRankFactor(rank)) *
         (1 + Player_Get_Datas::abi20AddDmgSkillDrone * static_cast<float>(AbilityCount(kAbilitySkillDamage)));
}

float Drone_Get_Datas::GetDroneSkillAttackDuration(int _indexDrone) {
  // Answered before the rank is read, because reading a rank can write a repaired value to the
  // store.
  if (!InCatalogue(_indexDrone)) return 5;
  const int rank = Drone_Saved_Datas::GetDroneRank(_indexDrone);
  const Lengths& lengths = kLengths[static_cast<std::size_t>(_indexDrone - kFirstDrone)];
  return rank < 3 ? lengths.low : rank == 3 ? lengths.mid : lengths.high;
}

float Drone_Get_Datas::GetDroneAbilityCooldown(int _indexSlot) {
  // Must stay ahead of the first-use check, or asking in such a challenge would use up the short
  // first cooldown.
  if (GameMode::IsActiveChallangeMissions(kNoCooldownMission)) return std::numeric_limits<float>::max();
  // Asking is what spends the flag, so a caller should ask only when it really starts a cooldown.
  if (PlayerPreferences::GetInt("FIRST_USE_DRONESKILL", 0) == 0) {
    PlayerPreferences::SetInt("FIRST_USE_DRONESKILL", 1);
    return kFirstSkillCooldown;
  }
  const int id = Drone_Saved_Datas::GetDroneUsed(_indexSlot);
  if (id < 1) return 0;
  const float cut = 1 - Player_Get_Datas::abi14ReduceCooldown * static_cast<float>(AbilityCount(kAbilityCooldownCut));
  // Enough counts of ability 14 would push the factor below 0; it stops at 0, which means no
  // cooldown.
  return Entry(allAbiDroneCooldown, id) * std::max(cut, 0.f);
}

int Drone_Get_Datas::GetCostCraftDrone(int _droneIndex) {
  if (!Drone_Saved_Datas::IsDroneUnlocked(_droneIndex)) return 0;
  const int rank = Drone_Saved_Datas::GetDroneRank(_droneIndex);
  // Must come before the lookup: rank 6 would ask for entry 7 of a table that ends at 6.
  if (rank >= MAX_RANK_INDEX) return kNoCraft;
  if (!InCatalogue(_droneIndex)) return 0;
  // Drone 20004 at rank 2 reads entry 3 of table D, which is 1500.
  return (*kCraftTables[static_cast<std::size_t>(_droneIndex - kFirstDrone)])[static_cast<std::size_t>(
      std::max(rank + 1, 0))];
}

int Drone_Get_Datas::GetUpgadeCostCoins(int _index, int lv) { return Tech_Datas::GetDroneUpgradePrice(_index, lv); }
int Drone_Get_Datas::GetUpgradeCostGems(int _index, int lv) { return Tech_Datas::GetUpgradeDronePriceGem(_index, lv); }
int Drone_Get_Datas::GetUpgradeCostExp(int lv) { return std::min(800 * lv + 1000, 35000); }

int Drone_Get_Datas::GetTimeStarUnlocks(int _droneIndex) { return Entry(PlayerTimeStars, _droneIndex); }
int Drone_Get_Datas::GetUnlockNowCost(int _droneIndex) { return Entry(UnlockNowCosts, _droneIndex); }

int Drone_Get_Datas::GetUnlockStarCost(int _droneIndex) {
  const int cost = Entry(UnlockStarCosts, _droneIndex);
  // Drones without a star price leave here, so no time stamp is ever stored for them.
  if (cost == 0) return 0;
  const std::string key = StarStampKey(_droneIndex);
  double elapsed = MyLibrary::GetTotalSecondsTravelTime(key);
  // An elapsed time of -1 is taken as no stamp yet. Until the board has been opened nothing is
  // stamped, and -1 still counts as time left below, so the table price is shown.
  if (elapsed == -1 && IsOpenBoardDrone()) {
    MyLibrary::UpdateSystemTimeSaved(key);
    elapsed = 0;
  }
  // At exactly 432000 seconds nothing is left and the offer of 20002 is over.
  if (GetTimeStarUnlocks(_droneIndex) - elapsed > 0) return cost;
  return IsOpenBoardDrone() ? std::numeric_limits<int>::max() : cost;
}

int Drone_Get_Datas::StarsStillNeeded(int cost, int held) {
  // The wide type keeps the subtraction exact; 50 with 80 held gives -30, which the clamp turns
  // into 0.
  const long long needed = static_cast<long long>(cost) - std::max(held, 0);
  return static_cast<int>(std::clamp<long long>(needed, 0, std::numeric_limits<int>::max()));
}

bool Drone_Get_Datas::IsOpenBoardDrone() { return PlayerPreferences::GetInt("IsOpenBoardDrone", 0) == 1; }
void Drone_Get_Datas::SetIsOpenBoardDrone(int value) { PlayerPreferences::SetInt("IsOpenBoardDrone", value); }

std::vector<Cards> Drone_Get_Datas::GetListCards(int number, int count, bool unlocked) {
  std::vector<int> candidates;
  // Only the first four ids can be drawn, even if a later drone is unlocked.
  for (int id = kFirstDrone; id < kFirstDrone + CountDrones; ++id)
    if (!unlocked || Drone_Saved_Datas::IsDroneUnlocked(id)) candidates.push_back(id);
  return DrawCards(std::move(candidates), number, count);
}
