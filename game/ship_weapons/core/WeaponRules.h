#pragma once
// The rules every ship weapon shares, as plain arithmetic over what the weapon has read: the
// rank factor, the device bonuses, the power-up item bonus, the wing damage of a ship's shape,
// the super power-up timer, and the damage of one wing-cannon and one main-cannon hit.
// Player_Attack gathers the inputs from the run and applies these; tests call them directly.
#include <array>
#include <functional>
#include <vector>

namespace ship_weapons {

// Ranks below 2 play as 2; ranks 5 and 6 hit harder.
int PlayableRank(int rank);
float RankDamageFactor(int rank);

// What the four fitted devices add, as fractions (crit: a chance, 0 to 1).
struct DeviceBonuses {
  float power = 0, range = 0, speed = 0, rate = 0, crit = 0;
};
// One fitted device of type id `typeId` with its first and second stat in percent points:
// 2000s power and crit, 3000s range, 4000s rate and speed, other types nothing.
void AddDevice(DeviceBonuses& bonuses, int typeId, float stat1, float stat2);

// The power-up drop item's damage bonus: 0.3 with stat 4 bought at the top level, else the
// value of stat 3 once it has a point, else that of stat 0 (values as the items board reads
// them at the bought points, in percent; 0 when not bought).
struct PowerItemStats {
  int stat4Points = 0, stat3Points = 0;
  bool atMaxLevel = false;
  float stat3Percent = 0, stat0Percent = 0;
};
float PowerItemBonus(const PowerItemStats& stats);

// How a ship's wing damage grows: per power level (none: no level term), its super factor,
// whether the melee abilities 26 and 27 add to it and whether the rank factor applies.
struct DamageShape {
  float levelSlope = 0;
  bool hasLevelTerm = true;
  float superFactor = 1;
  bool melee = false;
  bool rankFactor = true;
};
// The shape of ship `shipNumber` (1 to 22); ship 1's outside that range.
const DamageShape& ShapeOf(int shipNumber);

struct WingInputs {
  float catalogueDamage = 0;  // the catalogue's wing damage of the ship
  int level = 0;              // the in-stage power level
  float powerItemBonus = 0;
  int ability11 = 0, ability26 = 0, ability27 = 0;  // copies held this run
  int rank = 2;
};
float WingDamage(const DamageShape& shape, const WingInputs& in);
float WingSuperDamage(const DamageShape& shape, const WingInputs& in);

// The end of super power after one more power-up at `now`: a running one (end >= now) is
// lengthened by a full duration; a show copy always gets 3 s from now.
float SuperPowerEnd(float end, float now, float duration, bool showCopy);

// One wing-cannon hit. `draw` gives uniform numbers in [0, 1]: one for the critical hit, and a
// second only when the target is a non-boss below 30 % of its start health.
struct ShipHit {
  float baseDamage = 0;  // the wing damage (super or normal) before bonuses
  bool superPower = false;
  bool hpBelow30 = false;
  float lowHullBonus = 0;  // applies to normal fire only, while hpBelow30
  float share = 1;         // the part of the damage a splash or a shared hit deals
  float falloff = 1;       // scales the result, an execution's too (a chained bolt's fall-off)
  float devicePower = 0, killBonus = 0, critChance = 0;
  bool boss = false;       // never executed: a boss by the ship's own test
  bool hasHealth = false;  // without a health record there is no execution
  float startHealth = 0, currentHealth = 0;
  float executeChance = 0;
};
float ShipHitDamage(const ShipHit& hit, const std::function<float()>& draw);

// One main-cannon hit: double on a critical draw, times the handler's own multiplier.
float MainCannonHitDamage(float damage, float critChance, float draw, float multiplier = 1);

// The kill bonus after one more kill with ability 17: +0.03, at most 2.5.
float KillBonusAfterKill(float bonus);

}  // namespace ship_weapons
