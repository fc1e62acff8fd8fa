// The run formulas half of Player_Get_Datas.
#include "game/records/ships/Player_Get_Datas.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/items/Board_Items.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/stage/state/GameMode.h"

namespace {

// These values are the stat indices passed to Tech_Datas, and the talents below continue the same
// numbering from 5. Renumbering one would make its formulas read another stat's points and level.
enum TechStat { kHull = 0, kMainCannon = 1, kWingCannon = 2, kMagnet = 3, kSecretWeapon = 4 };
enum TalentStat { kBomb = 5, kRocket = 6, kStun = 7, kInvisible = 8, kLaser = 9, kMegaBomb = 10, kInvisible2 = 11 };
constexpr int kAbilityHp = 7, kAbilityOnePower = 12, kAbilityTwoPowers = 13, kAbilityFullHeal = 18;
constexpr int kPowerStartItem = 3;
constexpr int kHealTab = 3, kHealNowStat = 3, kHealBaseStat = 0;
// The largest finite float stands for a wait that does not end, so callers can still compare it
// with a time.
constexpr float kNever = std::numeric_limits<float>::max();

// A value by level: the value of the last band whose `from` the level reaches, else `below`.
struct Band {
  // Inclusive: a band from 30 already applies at level 30.
  int from;
  float value;
};
float ByLevel(int level, float below, std::initializer_list<Band> bands) {
  float value = below;
  for (const Band& band : bands)
    if (level >= band.from) value = band.value;
  return value;
}

// Points and levels are separate scales of the same stat: points feed the steady 0.18 growth,
// while levels choose the ability bands.
int Points(int stat) { return Tech_Datas::GetTechStatPoints(stat); }
int Level(int stat) { return Tech_Datas::GetTechStatLevel(stat); }
float Stat(int stat) { return Player_Get_Datas::stepCommon * static_cast<float>(Points(stat)); }

// A talent: base x (1 + 0.18 x points x f), f stepping at 49, 99, 149 and 199 points.
float TalentDamage(int stat, float base, std::array<float, 5> f) {
  // The factor applies to all points, not just those past the step, so damage jumps at a
  // threshold. For the bomb, 48 points add 0.18 x 48 x 1.6 = 13.824 times the base, and 49 points
  // add 0.18 x 49 x 1.8 = 15.876.
  const float factor = ByLevel(Points(stat), f[0], {{49, f[1]}, {99, f[2]}, {149, f[3]}, {199, f[4]}});
  return base * (1 + Stat(stat) * factor);
}

float CannonDamage(const Player_Get_Datas::PerShip<float>& bases, int slot, float statPercent) {
  // Keeps the table read in bounds: slot -1 uses the first ship and slot 22 the last. The level
  // lookup wants a ship id, so the first id is added back to the index.
  const int index = std::clamp(slot, 0, Player_Get_Datas::kShips - 1);
  const int lv = GameMode::IsTryOutStage() ? 0 : Player_Saved_Datas::GetPlayerLevel(index + Data_Players::kFirstId);
  // The tech share and the level share are added before they scale the base. Level 30 with 10
  // points on a base of 4500 gives 4500 x (1 + 1.8 + 5.292) = 36414.
  return bases[static_cast<std::size_t>(index)] *
         (1 + statPercent + Player_Get_Datas::stepLevel(lv) * static_cast<float>(lv));
}

// The healing drop's share from the items board: value list `stat` of the healing tab at the
// stat's points (clamped to the list), or 0 without points or list.
float HealItemShare(int stat, bool clampPoints) {
  const int points = Board_Items::GetStatPoints(kHealTab, stat);
  // -1 tells HealItemBonus that the stat has no points and that it may try the next one. A missing
  // tab or an empty list gives 0 instead, which counts as an answer.
  if (points < 1) return -1;
  const auto& tabs = Board_Items::AllStatAmounts();
  const auto tab = tabs.find(kHealTab);
  if (tab == tabs.end()) return 0;
  const auto list = tab->second.find(stat);
  if (list == tab->second.end() || list->second.empty()) return 0;
  const int size = static_cast<int>(list->second.size());
  // Points are counted from 1 and entries from 0, and points past the end use the last entry: 5
  // points on a list of 3 read entry 2.
  const int entry = clampPoints ? std::clamp(points, 1, size) - 1 : std::min(points, size) - 1;
  return list->second[static_cast<std::size_t>(entry)];
}

// The items board's bonus to a healing drop, divided by `divisor`; 0 without one.
float HealItemBonus(float divisor) {
  // The two stats do not add up: the base stat is consulted only when the first one has no points.
  const float now = HealItemShare(kHealNowStat, false);
  if (now >= 0) return now / divisor;
  const float base = HealItemShare(kHealBaseStat, true);
  return base >= 0 ? base / divisor : 0;
}

// The defaults report no abilities and no start item, so the formulas also work when no stage has
// installed its own answers.
struct RunHooks {
  std::function<int(int)> abilityCount = [](int) { return 0; };
  std::function<bool(int)> takeStartItem = [](int) { return false; };
  float abi29Amount = 0.5f;
};
RunHooks& Hooks() { return foundation::RunState<RunHooks>(); }
// The hook is asked on each call, so results follow abilities gained during a run. An empty
// std::function would throw here; to switch the hook off, assign one that returns 0.
int Abilities(int ability) { return Player_Get_Datas::abilityCount()(ability); }

Player_Get_Datas::Shares ByMode(int mode, Player_Get_Datas::Shares m0, Player_Get_Datas::Shares m1) {
  if (mode == 0) return m0;
  if (mode == 1) return m1;
  // Modes other than 0 and 1 ignore both arguments and share one set.
  return {0.5f, 0.8f, 1.0f};
}

int RebornPrice(int n, const std::array<int, 6>& rich, const std::array<int, 6>& other) {
  // Prices are listed from the first revive on: n = 4 reads entry 3, 0 is priced like 1, and
  // counts above 6 keep the last price.
  const auto index = static_cast<std::size_t>(std::clamp(n - 1, 0, 5));
  return Player_Get_Datas::IsRichCountry() ? rich[index] : other[index];
}

}  // namespace

// ---- cannons ----

float Player_Get_Datas::stepLevel(int level) {
  return ByLevel(level, 0.168f, {{30, 0.1764f}, {58, 0.1932f}, {118, 0.2268f}, {248, 0.28224f}});
}
float Player_Get_Datas::GetMainCannonDamage(int slot) {
  return CannonDamage(StartMainCannonDamages, slot, GetMainCannonStatPercent());
}
float Player_Get_Datas::GetWingCannonDamage(int slot) {
  return CannonDamage(StartWingCannonDamages, slot, GetWingCannonStatPercent());
}
float Player_Get_Datas::GetMainCannonStatPercent() { return Stat(kMainCannon); }
float Player_Get_Datas::GetWingCannonStatPercent() { return Stat(kWingCannon); }
float Player_Get_Datas::GetWingCannonDamageByBase(int slot) {
  return StartWingCannonDamages[static_cast<std::size_t>(std::clamp(slot, 0, kShips - 1))];
}
// Only the part the tech points add, without the ship's level: slot 0 with 10 points gives 218 x
// 1.8 = 392.4.
float Player_Get_Datas::GetWingCannonDamageByTech(int slot) {
  return GetWingCannonDamageByBase(slot) * GetWingCannonStatPercent();
}
float Player_Get_Datas::GetMainCannonRate(int /*slot*/) { return kNever; }
float Player_Get_Datas::GetMainCannonRatePercent() {
  return ByLevel(Level(kMainCannon), 0, {{1, 0.03f}, {2, 0.05f}, {4, 0.08f}, {7, 0.1f}, {9, 0.12f}});
}
float Player_Get_Datas::GetMainCannonCritPercent() {
  return ByLevel(Level(kMainCannon), 0, {{3, 0.05f}, {5, 0.1f}, {6, 0.15f}, {8, 0.18f}, {10, 0.2f}});
}
float Player_Get_Datas::AddPowerPercentWhenHpBelow30() {
  return ByLevel(Level(kWingCannon), 0, {{1, 0.1f}, {2, 0.2f}, {4, 0.3f}, {7, 0.4f}, {9, 0.5f}});
}
float Player_Get_Datas::KillPercentWhenEnemyHpBelow30() {
  return ByLevel(Level(kWingCannon), 0, {{3, 0.025f}, {5, 0.04f}, {6, 0.06f}, {8, 0.075f}, {10, 0.1f}});
}

// ---- hull ----

float Player_Get_Datas::GetHpStatPercent() {
  // Each copy of ability 7 adds a whole base health. Two copies and 5 points give 2 + 0.9 = 2.9,
  // so GetStartHp returns 2500 x 3.9 = 9750.
  return abi7AddPlayerStartHp * static_cast<float>(Abilities(kAbilityHp)) + Stat(kHull);
}
float Player_Get_Datas::GetStartHp() { return StartHp * (1 + GetHpStatPercent()); }
float Player_Get_Datas::GetHpRecoverSpeed() {
  // The bands multiply the base speed, so level 0 means no recovery at all and level 1 exactly the
  // base of 0.01.
  return BaseHpRecoverSpeed * ByLevel(Level(kHull), 0, {{1, 1.0f}, {2, 1.03f}, {3, 1.06f}, {5, 1.08f}, {8, 1.1f}});
}
float Player_Get_Datas::TimeToImmuneOneHit() {
  return ByLevel(Level(kHull), kNever, {{1, 50}, {4, 45}, {6, 40}, {7, 35}, {9, 30}, {10, 25}});
}
float Player_Get_Datas::GetGainHpItem() {
  float x = Abilities(kAbilityFullHeal) >= 1 ? 1.0f : 0.15f;
  // The board bonus is left out when ability 18 already heals the full health. Otherwise a list
  // value of 10 adds 10 / 100, giving 0.25 of the start health.
  if (x < 1) x += HealItemBonus(100);
  return x * GetStartHp();
}
// The divisor 200 makes the same board value count half as much here as in the instant heal, and
// ability 18 has no effect on this part.
float Player_Get_Datas::GetGainHpItemAddOverTime() { return (0.2f + HealItemBonus(200)) * GetStartHp(); }
float Player_Get_Datas::GetGainHpItemAddTime() { return 5; }

// ---- magnet and overdrive ----

float Player_Get_Datas::GetMagnetStatPercent() {
  const float percent = Stat(kMagnet);
  // Above 20 points the whole sum is divided, not just the excess, so the share falls from 3.6 at
  // 20 points to 1.08 at 21 and is back at 3.6 only with 70.
  return Points(kMagnet) <= 20 ? percent : percent / 3.5f;
}
float Player_Get_Datas::GetMagnetRange() { return StartMagnetRange * (1 + GetMagnetStatPercent() / 1.8f); }
float Player_Get_Datas::GetPercentDropFreeOverDriveEvery30Seconds() { return 1; }
float Player_Get_Datas::GetTimeFreeOverdrive() {
  const int level = Level(kMagnet);
  // With the added 0.1 this holds from level 9 on, which is why the table below has no band for 9.
  // Level 0 also gives 60, through the table's fallback.
  if (static_cast<float>(level) + PercentFreeOverDrive >= 9) return 60;
  return ByLevel(level, 60, {{1, 100}, {2, 90}, {4, 80}, {6, 70}});
}
float Player_Get_Datas::GainHpPercentWhenUseOverDrive() {
  return ByLevel(Level(kMagnet), 0, {{3, 0.1f}, {5, 0.15f}, {7, 0.2f}, {8, 0.25f}, {10, 0.3f}});
}

// ---- secret weapon ----

float Player_Get_Datas::GetSecretWeaponStatPercent() {
  // The factor steps with the points, while the weapon's duration further down follows the level
  // of the same stat.
  const float f = ByLevel(Points(kSecretWeapon), 0.666f,
                          {{25, 0.9f}, {49, 1.3f}, {79, 1.68f}, {109, 2.25f}, {149, 2.86f}, {199, 3.5f}});
  return Stat(kSecretWeapon) * f;
}
float Player_Get_Datas::GetSecretWeaponDamage() { return StartSecretWeaponDamage * (1 + GetSecretWeaponStatPercent()); }
float Player_Get_Datas::GetSecretWeaponDuration() {
  return StartSecretWeaponDuration *
         ByLevel(Level(kSecretWeapon), 0.8f, {{2, 0.85f}, {5, 0.9f}, {7, 0.92f}, {9, 0.95f}, {10, 1.0f}});
}

// ---- talents ----

float Player_Get_Datas::GetTalentBombDamage() { return TalentDamage(kBomb, 29000, {1.6f, 1.8f, 2.0f, 2.3f, 2.5f}); }
float Player_Get_Datas::GetTalentRocketDamage() { return TalentDamage(kRocket, 3690, {1, 1.25f, 1.5f, 1.8f, 2}); }
float Player_Get_Datas::GetTalentStunDamage() { return TalentDamage(kStun, 1000, {1.2f, 1.4f, 1.6f, 1.8f, 2.0f}); }
float Player_Get_Datas::GetTalentLaserDamage() { return TalentDamage(kLaser, 1500, {1, 1.5f, 1.8f, 2.2f, 2.6f}); }
float Player_Get_Datas::GetTalentMegaBombDamage() {
  return TalentDamage(kMegaBomb, 39000, {2.2f, 2.6f, 3.0f, 3.45f, 3.9f});
}
float Player_Get_Datas::GetTalentStunRanger() { return 7.3f * (1 + 0.0111f * static_cast<float>(Points(kStun))); }
float Player_Get_Datas::GetTalentInvisibleRanger() {
  return 0.5f * (1 + 0.0125f * static_cast<float>(Points(kInvisible)));
}
float Player_Get_Datas::GetTalentInvisible2Ranger() {
  return 0.5f * (1 + 0.0125f * static_cast<float>(Points(kInvisible2)));
}

// ---- touch ability ----

float Player_Get_Datas::GetMaxChargeDuration() {
  // The bands are reductions of the base time: level 8 cuts it by half, from 5 to 2.5.
  return StartMaxDuration * (1 - ByLevel(Level(kBomb), 0, {{2, 0.1f}, {4, 0.2f}, {5, 0.3f}, {7, 0.4f}, {8, 0.5f}}));
}
int Player_Get_Datas::GetMaxCountRockets() {
  return static_cast<int>(ByLevel(Level(kBomb), 7, {{1, 8}, {6, 3}, {9, 10}}));
}

// ---- power levels ----

int Player_Get_Datas::GetMaxPowerUpPoints() {
  const int lab = static_cast<int>(ByLevel(Tech_Datas::GetTechLabLevel(), 0, {{1, 1}, {2, 2}, {4, 3}, {6, 4}}));
  // The cap covers the lab and the abilities together, so the result does not exceed 10. Lab level
  // 4 gives 3 and one copy of ability 13 gives 2; of these 5 only 4 count.
  return 6 + std::min(lab + Abilities(kAbilityOnePower) + 2 * Abilities(kAbilityTwoPowers), 4);
}
int Player_Get_Datas::GetStartPowerUpPoints() {
  int s = static_cast<int>(ByLevel(Tech_Datas::GetTechLabLevel(), 0, {{3, 1}, {5, 2}, {7, 3}, {8, 4}}));
  // Asking the hook also spends the item, so this method is not a plain getter: a second call for
  // the same run returns 3 less if the first one used the item.
  if (takeStartItem()(kPowerStartItem)) s += 3;
  return std::min(s, GetMaxPowerUpPoints());
}
std::function<int(int)>& Player_Get_Datas::abilityCount() { return Hooks().abilityCount; }
std::function<bool(int)>& Player_Get_Datas::takeStartItem() { return Hooks().takeStartItem; }
float& Player_Get_Datas::abi29Amount() { return Hooks().abi29Amount; }

// ---- revives ----

bool Player_Get_Datas::IsRichCountry() {
  // -1 means the price class is undecided. The language check settles it once and the answer is
  // stored, so later language changes do not move the prices.
  if (PlayerPreferences::GetInt("IS_RICH_COUNTRY", -1) == -1)
    PlayerPreferences::SetInt("IS_RICH_COUNTRY", GameDatas::IsHasGiftLanguages() ? 1 : 0);
  return PlayerPreferences::GetInt("IS_RICH_COUNTRY", -1) == 1;
}
int Player_Get_Datas::GetCostReborn(int n) {
  return RebornPrice(n, {30, 150, 300, 600, 800, 1000}, {30, 90, 150, 300, 500, 650});
}
int Player_Get_Datas::GetCostReborn2(int n) {
  return RebornPrice(n, {10, 30, 60, 120, 200, 300}, {10, 30, 60, 100, 150, 200});
}
int Player_Get_Datas::GetMaxRebornCount(int vipLevel) {
  if (vipLevel < 1) return 4;
  if (vipLevel < 5) return 5;
  if (vipLevel < 8) return 6;
  // -1 stands for no limit, so callers must test for it before comparing it with a revive count.
  return -1;
}

// ---- star missions ----

Player_Get_Datas::Shares Player_Get_Datas::GetKillPercentMissionComplete(int _modeIndex) {
  return ByMode(_modeIndex, {0.2f, 0.45f, 0.8f}, {0.35f, 0.6f, 0.98f});
}
Player_Get_Datas::Shares Player_Get_Datas::GetBranchPercent1(int _modeIndex) {
  return ByMode(_modeIndex, {0.4f, 0.6f, 1.0f}, {0.4f, 0.6f, 1.0f});
}
Player_Get_Datas::Shares Player_Get_Datas::GetBranchPercent2(int _modeIndex) {
  // Delegating keeps the two sets equal: changing the kill mission shares changes this branch as
  // well.
  return GetKillPercentMissionComplete(_modeIndex);
}
Player_Get_Datas::Shares Player_Get_Datas::GetBranchPercent3(int _modeIndex) { return GetBranchPercent1(_modeIndex); }
