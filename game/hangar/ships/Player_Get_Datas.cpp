/*
 * Turns saved progress into the numbers a stage runs on. Tech stat points raise damage in
 * proportion, while tech stat levels pick a value from stepped tables for chances, durations and
 * counts. Cannon damage goes through CannonDamage and the chances through ByTechLevel, and both
 * count the level as 0 in a try-out stage. Saved values are read again on each call, so a change
 * in the store shows at once. The ability counter and the healing amount are shared state handed
 * out by reference.
 */
#include "game/hangar/ships/Player_Get_Datas.h"

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>
#include <limits>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/ships/Player_Saved_Datas.h"
#include "game/stage/state/GameMode.h"

namespace {

constexpr float kStartSecretWeaponDuration = 5;
constexpr int kOverdriveStat = 4;
constexpr int kSalvoStat = 5;
constexpr float kStartMaxDuration = 5;
constexpr int kHealStat = 3;
constexpr float kSecretWeaponBaseDamage = 688;
// Until the catalogue gives each ship its own: base health, no health upgrade, no tech-lab
// power bonus.
constexpr float kBaseHp = 1000;
constexpr float kBaseMagnetRange = 2.5f;       // pick-ups pulled within this distance
constexpr float kBaseTimeFreeOverdrive = 45;  // seconds between free overdrive pick-ups
constexpr int kTechPowerBonus = 0;
constexpr int kBasePowerPoints = 6;
constexpr int kMaxPowerBonus = 4;
constexpr int kAbilityOnePoint = 12, kAbilityTwoPoints = 13;
// A healing pick-up: a fifth of the base health at once, three tenths over five seconds.
constexpr float kGainHpItem = 200, kGainHpItemAddOverTime = 300, kGainHpItemAddTime = 5;

// The counter starts as a function that answers 0, so GetMaxPowerUpPoints can call it before a
// stage has set its own. An empty std::function put here would throw when called.
struct CatalogueStatics {
  std::function<int(int)> abilityCount = [](int) { return 0; };
  float abi29Amount = 1;
};
CatalogueStatics& Statics() { return foundation::RunState<CatalogueStatics>(); }

// Modes 0 and 1 share the lower row, and higher modes get the stricter one.
Player_Get_Datas::Shares BranchShares(int modeIndex) {
  if (modeIndex <= 1) return {0.4f, 0.6f, 1.0f};
  return {0.5f, 0.8f, 1.0f};
}

// The cannons' base damage by catalogue index (ship id - 10001).
constexpr std::array<float, 22> kStartMainCannonDamages = {4500, 220, 2680, 8000, 710,  1650, 255,  800,
                                                           500,  95,  336,  3000, 2350, 400,  515,  3000,
                                                           2689, 1800, 100, 2250, 100,  2800};
// Both tables must keep the same ship order and all 22 entries: std::array fills missing ones with
// 0, which would leave a ship without damage.
constexpr std::array<float, 22> kStartWingCannonDamages = {218, 75,  186, 118, 236,  309, 365, 99,
                                                           165, 725, 230, 2800, 595, 800, 265, 2150,
                                                           589, 345, 250, 435, 1650, 686};
// These two stats also drive the chances below: stat 1 the critical chance, stat 2 both effects
// tied to health under 30.
constexpr int kMainCannonTechStat = 1, kWingCannonTechStat = 2;
constexpr float kCannonStatPerPoint = 0.18f;

// Damage gained per saved ship level, by level band.
float StepLevel(int level) {
  if (level < 30) return 0.168f;
  if (level < 58) return 0.1764f;
  if (level < 118) return 0.1932f;
  if (level < 248) return 0.2268f;
  return 0.28224f;
}

// The point and level bonuses are added together before they multiply the base. Ship 10002 (i = 1)
// with main cannon base 220, 5 points and level 10 gives 220 x (1 + 0.9 + 1.68) = 787.6.
float CannonDamage(const std::array<float, 22>& bases, int i, int techStat) {
  if (i < 0 || i >= static_cast<int>(bases.size())) return 0;
  // A try-out drops only the level bonus; the tech points still count. Outside a try-out, a ship
  // on trial brings its trial level through GetPlayerLevel.
  const int level = GameMode::IsTryOutStage() ? 0 : Player_Saved_Datas::GetPlayerLevel(i + 10001);
  const float statPercent = kCannonStatPerPoint * static_cast<float>(Player_Saved_Datas::GetTechStatPoints(techStat));
  return bases[static_cast<std::size_t>(i)] * (1 + statPercent + StepLevel(level) * static_cast<float>(level));
}

// A tech-driven chance: the value of the first band whose top level is at least the level.
struct Band {
  int topLevel;
  float value;
};
// Bands must rise by top level, since the first match wins. The tables here end in INT_MAX, so the
// loop always finds a band; the last value is the fallback for a table without that entry.
template <std::size_t N>
float ByTechLevel(int techStat, const std::array<Band, N>& bands) {
  const int level = GameMode::IsTryOutStage() ? 0 : Player_Saved_Datas::GetTechStatLevel(techStat);
  for (const Band& band : bands)
    if (level <= band.topLevel) return band.value;
  return bands.back().value;
}

}  // namespace

float Player_Get_Datas::GetWingCannonDamage(int i) {
  return CannonDamage(kStartWingCannonDamages, i, kWingCannonTechStat);
}

float Player_Get_Datas::GetMainCannonDamage(int i) {
  return CannonDamage(kStartMainCannonDamages, i, kMainCannonTechStat);
}

float Player_Get_Datas::GetMainCannonRate(int /*i*/) { return std::numeric_limits<float>::max(); }

// Level 3 passes the band ending at 2 and stops at the one ending at 4, giving 0.05; from level 10
// on it stays at 0.2.
float Player_Get_Datas::GetMainCannonCritPercent() {
  static constexpr std::array<Band, 6> bands{{{2, 0}, {4, 0.05f}, {5, 0.1f}, {7, 0.15f}, {9, 0.18f}, {INT_MAX, 0.2f}}};
  return ByTechLevel(kMainCannonTechStat, bands);
}

// The first band ends at 0, so a single level already gives 0.1, while the other two tables give
// nothing before level 3.
float Player_Get_Datas::AddPowerPercentWhenHpBelow30() {
  static constexpr std::array<Band, 6> bands{{{0, 0}, {1, 0.1f}, {3, 0.2f}, {6, 0.3f}, {8, 0.4f}, {INT_MAX, 0.5f}}};
  return ByTechLevel(kWingCannonTechStat, bands);
}

float Player_Get_Datas::KillPercentWhenEnemyHpBelow30() {
  static constexpr std::array<Band, 6> bands{
      {{2, 0}, {4, 0.025f}, {5, 0.04f}, {7, 0.06f}, {9, 0.075f}, {INT_MAX, 0.1f}}};
  return ByTechLevel(kWingCannonTechStat, bands);
}

// A caller has to test for -1 before comparing counts, because it is smaller than any number of
// revives.
int Player_Get_Datas::GetMaxRebornCount(int vipLevel) {
  if (vipLevel < 1) return 4;
  if (vipLevel < 5) return 5;
  if (vipLevel < 8) return 6;
  return -1;
}

// The cut shortens the charge: level 4 gives 5 x 0.8 = 4 seconds, and from level 8 on it stays at
// 2.5.
float Player_Get_Datas::GetMaxChargeDuration() {
  const int level = Player_Saved_Datas::GetTechStatLevel(kSalvoStat);
  const float cut = level <= 1 ? 0 : level <= 3 ? 0.1f : level == 4 ? 0.2f : level <= 6 ? 0.3f : level == 7 ? 0.4f : 0.5f;
  return kStartMaxDuration * (1 - cut);
}

// The band factor multiplies all points, so damage jumps at each edge. With 100 points the factor
// is 1.5 and a rocket does 3690 x (1 + 0.18 x 100 x 1.5) = 103320.
float Player_Get_Datas::GetTalentRocketDamage() {
  constexpr int kRocketTalentStat = 6;
  const int points = Player_Saved_Datas::GetTechStatPoints(kRocketTalentStat);
  const float band = points < 49 ? 1 : points < 99 ? 1.25f : points < 149 ? 1.5f : points < 199 ? 1.8f : 2;
  return 3690 * (1 + 0.18f * static_cast<float>(points) * band);
}

// The table's dip at levels 6 to 8 is the game's own.
int Player_Get_Datas::GetMaxCountRockets() {
  const int level = Player_Saved_Datas::GetTechStatLevel(kSalvoStat);
  if (level <= 0) return 7;
  if (level <= 5) return 8;
  if (level <= 8) return 3;
  return 10;
}

bool Player_Get_Datas::IsRichCountry() {
  constexpr const char* kKey = "IS_RICH_COUNTRY";
  // The value -1 means not yet decided. Once 0 or 1 is stored, a later change of language leaves
  // the prices as they are.
  if (PlayerPreferences::GetInt(kKey, -1) == -1) PlayerPreferences::SetInt(kKey, GameDatas::IsHasGiftLanguages() ? 1 : 0);
  return PlayerPreferences::GetInt(kKey, -1) == 1;
}

int Player_Get_Datas::GetCostReborn(int n) {
  static constexpr std::array<int, 6> rich = {30, 150, 300, 600, 800, 1000};
  static constexpr std::array<int, 6> other = {30, 90, 150, 300, 500, 650};
  // The clamp works on int before the cast, as n = 0 would otherwise turn into a huge index. The
  // seventh revive and later ones cost as much as the sixth.
  const auto index = static_cast<std::size_t>(std::clamp(n - 1, 0, 5));
  return IsRichCountry() ? rich[index] : other[index];
}

// Levels 0 and 1 give 5 x 0.8 = 4 seconds; the full 5 are reached at level 10.
float Player_Get_Datas::GetSecretWeaponDuration() {
  const int level = Player_Saved_Datas::GetTechStatLevel(kOverdriveStat);
  const float factor = level <= 1   ? 0.8f
                       : level <= 4 ? 0.85f
                       : level <= 6 ? 0.9f
                       : level <= 8 ? 0.92f
                       : level == 9 ? 0.95f
                                    : 1.0f;
  return kStartSecretWeaponDuration * factor;
}

// Any mode other than 0 and 1 gets the strictest row, a negative one included, whereas
// BranchShares gives negative modes its lower row.
Player_Get_Datas::Shares Player_Get_Datas::GetKillPercentMissionComplete(int _modeIndex) {
  if (_modeIndex == 0) return {0.2f, 0.45f, 0.8f};
  if (_modeIndex == 1) return {0.35f, 0.6f, 0.98f};
  return {0.5f, 0.8f, 1.0f};
}

Player_Get_Datas::Shares Player_Get_Datas::GetBranchPercent1(int _modeIndex) { return BranchShares(_modeIndex); }

Player_Get_Datas::Shares Player_Get_Datas::GetBranchPercent3(int _modeIndex) { return BranchShares(_modeIndex); }

Player_Get_Datas::Shares Player_Get_Datas::GetBranchPercent2(int _modeIndex) {
  return GetKillPercentMissionComplete(_modeIndex);
}

float Player_Get_Datas::GetMagnetRange() { return kBaseMagnetRange; }
float Player_Get_Datas::GetTimeFreeOverdrive() { return kBaseTimeFreeOverdrive; }

float Player_Get_Datas::GetStartHp() { return kBaseHp; }
int Player_Get_Datas::GetStartPowerUpPoints() { return 0; }

float Player_Get_Datas::GetSecretWeaponDamage() {
  const int points = Player_Saved_Datas::GetTechStatPoints(kOverdriveStat);
  // Unlike the file's other Band, this one holds the lowest number of points, so the table must
  // run from high to low for the first match to be the right one.
  struct Band {
    int from;
    float factor;
  };
  constexpr Band kBands[] = {{199, 3.5f}, {149, 2.86f}, {109, 2.25f}, {79, 1.68f}, {49, 1.3f}, {25, 0.9f}, {0, 0.666f}};
  // Starts from the lowest factor, so a negative number of points still has one.
  float factor = kBands[std::size(kBands) - 1].factor;
  for (const Band& band : kBands)
    if (points >= band.from) {
      factor = band.factor;
      break;
    }
  // With 110 points the factor is 2.25, giving 688 x (1 + 0.18 x 110 x 2.25), about 31338; with no
  // points the base of 688 remains.
  return kSecretWeaponBaseDamage * (1 + 0.18f * static_cast<float>(points) * factor);
}

float Player_Get_Datas::GainHpPercentWhenUseOverDrive() {
  const int level = Player_Saved_Datas::GetTechStatLevel(kHealStat);
  return level <= 2 ? 0 : level <= 4 ? 0.1f : level <= 6 ? 0.15f : level == 7 ? 0.2f : level <= 9 ? 0.25f : 0.3f;
}
float Player_Get_Datas::GetHpRecoverSpeed() { return 0; }
float Player_Get_Datas::TimeToImmuneOneHit() { return std::numeric_limits<float>::infinity(); }

// Two of ability 12 and one of 13 give 2 + 2 = 4, so 10 in all; further copies change nothing, as
// only the bonus is capped.
int Player_Get_Datas::GetMaxPowerUpPoints() {
  const std::function<int(int)>& count = abilityCount();
  const int bonus = kTechPowerBonus + count(kAbilityOnePoint) + 2 * count(kAbilityTwoPoints);
  return kBasePowerPoints + std::min(bonus, kMaxPowerBonus);
}

// Assigning through the reference replaces the counter for all later calls, so whoever sets it
// must keep what it captures alive.
std::function<int(int)>& Player_Get_Datas::abilityCount() { return Statics().abilityCount; }
float Player_Get_Datas::GetGainHpItem() { return kGainHpItem; }
float Player_Get_Datas::GetGainHpItemAddOverTime() { return kGainHpItemAddOverTime; }
float Player_Get_Datas::GetGainHpItemAddTime() { return kGainHpItemAddTime; }
float& Player_Get_Datas::abi29Amount() { return Statics().abi29Amount; }
