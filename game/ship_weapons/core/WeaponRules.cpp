/*
 * Computes weapon damage and bonuses without keeping state: each function works from its
 * arguments, the constants and the per-ship table. ShapeOf picks the row that WingDamage and
 * WingSuperDamage apply, and ShipHitDamage then turns a base damage into that of a single hit.
 * Percent stats become fractions here, so bonuses can be summed onto 1.
 */
#include "game/ship_weapons/core/WeaponRules.h"

#include <algorithm>

#include "game/records/ships/Player_Get_Datas.h"

namespace ship_weapons {

namespace {

constexpr float kExecuteBelow = 0.3f;
constexpr float kMaxKillBonus = 2.5f;
constexpr float kShowCopySuperSeconds = 3;
constexpr float kPowerItemTopBonus = 0.3f;

// Level slope, super factor, melee abilities, rank factor; by ship number.
const std::array<DamageShape, 22> kShapes{{
    {0.0286f, true, 0.9f, false, true},    // 1
    {0.01f, true, 2, true, true},          // 2
    {0, false, 2, false, true},            // 3
    {0.01f, true, 2, true, true},          // 4
    {0.01f, true, 2.5f, false, true},      // 5
    {0.01f, true, 2, true, true},          // 6
    {-0.015f, true, 1.5f, false, true},    // 7
    {0.01f, true, 2, true, true},          // 8
    {0, false, 2.8f, false, true},         // 9
    {0.01f, true, 2, true, true},          // 10
    {0.024f, true, 1.5f, false, true},     // 11
    {0.1f, true, 0.56f, true, true},       // 12
    {0, false, 1.4f, false, true},         // 13
    {0, false, 1.4f, false, true},         // 14
    {0.01f, true, 2, true, true},          // 15
    {0.0286f, true, 0.9f, false, true},    // 16
    {0.024f, true, 1.435f, false, true},   // 17
    {0, false, 2, false, true},            // 18
    {0.0286f, true, 1.9f, false, true},    // 19
    {0.0286f, true, 0.9f, false, true},    // 20
    {0.0286f, true, 0.9f, false, true},    // 21
    {0.024f, true, 1.435f, false, false},  // 22
}};

}  // namespace

int PlayableRank(int rank) { return rank <= 1 ? 2 : rank; }

float RankDamageFactor(int rank) { return rank < 5 ? 1.0f : rank == 5 ? 1.1f : 1.2f; }

// Adds to what is already there, so devices of the same kind stack: two with a first stat of 10 in
// the 2000s give 0.2 power.
void AddDevice(DeviceBonuses& bonuses, int typeId, float stat1, float stat2) {
  if (typeId >= 2000 && typeId <= 2999) {
    bonuses.power += stat1 / 100;
    bonuses.crit += stat2 / 100;
  } else if (typeId >= 3000 && typeId <= 3999) {
    bonuses.range += stat1 / 100;
  } else if (typeId >= 4000 && typeId <= 4999) {
    bonuses.rate += stat1 / 100;
    bonuses.speed += stat2 / 100;
  }
}

float PowerItemBonus(const PowerItemStats& stats) {
  // Both conditions are needed; stat 4 points below the top level fall through to stat 3 or stat
  // 0.
  if (stats.stat4Points > 0 && stats.atMaxLevel) return kPowerItemTopBonus;
  return (stats.stat3Points >= 1 ? stats.stat3Percent : stats.stat0Percent) / 100;
}

const DamageShape& ShapeOf(int shipNumber) {
  // The check comes before the subtraction and cast, since ship 0 would otherwise become a huge
  // index.
  if (shipNumber < 1 || shipNumber > static_cast<int>(kShapes.size())) return kShapes[0];
  return kShapes[static_cast<std::size_t>(shipNumber - 1)];
}

float WingDamage(const DamageShape& shape, const WingInputs& in) {
  // Level and item bonus share one sum, while ability copies form a separate factor. Ship 1 at
  // level 4 with a 0.1 item bonus gets 1 + 4 * 0.0286 + 0.1 = 1.2144, which then multiplies the
  // abilities and the rank factor.
  const float levelTerm = shape.hasLevelTerm ? static_cast<float>(in.level) * shape.levelSlope : 0;
  float abilities = 1 + Player_Get_Datas::abi11AddWingCannonDmg * static_cast<float>(in.ability11);
  if (shape.melee)
    abilities += Player_Get_Datas::abi26AddDmgMelee * static_cast<float>(in.ability26) +
                 Player_Get_Datas::abi27AddDmgMelee * static_cast<float>(in.ability27);
  const float rank = shape.rankFactor ? RankDamageFactor(in.rank) : 1;
  return in.catalogueDamage * (1 + levelTerm + in.powerItemBonus) * abilities * rank;
}

float WingSuperDamage(const DamageShape& shape, const WingInputs& in) {
  return WingDamage(shape, in) * shape.superFactor;
}

float SuperPowerEnd(float end, float now, float duration, bool showCopy) {
  if (showCopy) return now + kShowCopySuperSeconds;
  // With 2 s left at time 10 and a duration of 6, the end moves from 12 to 18; one that ended at 9
  // restarts and ends at 16.
  return end >= now ? end + duration : now + duration;
}

float ShipHitDamage(const ShipHit& hit, const std::function<float()>& draw) {
  float damage = hit.baseDamage;
  if (!hit.superPower && hit.hpBelow30) damage *= 1 + hit.lowHullBonus;
  // Device power and kill bonus add up before multiplying: 0.2 and 0.3 give a factor of 1.5, not
  // 1.56.
  damage *= hit.share * (1 + hit.devicePower + hit.killBonus);
  // This draw is taken on every hit, even with a crit chance of 0, so scripted draws must supply
  // it first.
  if (draw() <= hit.critChance) damage *= 2;
  // The draw stands last in the chain, so short-circuiting takes a second number only when the
  // other conditions hold. Moving it forward would change how many numbers a hit uses.
  if (!hit.boss && hit.hasHealth && hit.currentHealth < kExecuteBelow * hit.startHealth && hit.executeChance >= draw())
    damage = hit.startHealth - hit.currentHealth;
  return damage * hit.falloff;
}

float MainCannonHitDamage(float damage, float critChance, float draw, float multiplier) {
  return damage * (draw <= critChance ? 2.f : 1.f) * multiplier;
}

float KillBonusAfterKill(float bonus) {
  // Clamped after the addition, so the step that would pass the cap lands exactly on it.
  return std::min(bonus + Player_Get_Datas::abi17AddPowerPerKill, kMaxKillBonus);
}

}  // namespace ship_weapons
