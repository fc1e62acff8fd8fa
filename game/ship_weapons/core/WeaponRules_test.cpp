/*
 * Checks the weapon arithmetic on plain values, with no ship, stage or engine objects. Most tests
 * loop over a table of cases and compare with hand-worked results. Random draws are scripted
 * through Dice, which makes critical hits and executions repeatable and lets a test check how many
 * draws a hit took.
 */
#include "game/ship_weapons/core/WeaponRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ship_weapons;

TEST(WeaponRulesTest, RankPlaysAsAtLeastTwoAndTheTopRanksHitHarder) {
  struct Case {
    int stored, playable;
    float factor;
  } const cases[] = {{0, 2, 1}, {1, 2, 1}, {2, 2, 1}, {4, 4, 1}, {5, 5, 1.1f}, {6, 6, 1.2f}};
  // The factor is taken from the playable rank, so stored ranks 0 and 1 go through both functions.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(PlayableRank(c.stored), c.playable);
    EXPECT_FLOAT_EQ(RankDamageFactor(PlayableRank(c.stored)), c.factor);
  }
}

TEST(WeaponRulesTest, WingDamageFollowsEachShipsShape) {
  // Catalogue damage 100 at level 4 with the power item's 0.1, one copy each of 11, 26, 27.
  WingInputs in{100, 4, 0.1f, 1, 1, 1, 6};
  struct Case {
    int ship;
    // `wing` is a full damage, but `super` is only the factor expected on top of it. For ship 1
    // that is 100 * 1.2144 * 2 * 1.2 = 291.456, then times 0.9. The 2 is the base 1 plus one copy
    // of ability 11; ship 2 adds the melee terms 2.9 and 1, which the other rows must leave out
    // although the inputs hold those copies.
    float wing, super;
  } const cases[] = {
      {1, 100 * (1 + 4 * 0.0286f + 0.1f) * 2 * 1.2f, 0.9f},              // level slope, rank factor
      {3, 100 * (1 + 0.1f) * 2 * 1.2f, 2},                               // no level term
      {2, 100 * (1 + 4 * 0.01f + 0.1f) * (1 + 1 + 2.9f + 1) * 1.2f, 2},  // melee abilities
      {7, 100 * (1 - 4 * 0.015f + 0.1f) * 2 * 1.2f, 1.5f},               // a falling slope
      {22, 100 * (1 + 4 * 0.024f + 0.1f) * 2, 1.435f},                   // no rank factor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ship);
    // The tolerance is absolute because the results reach the hundreds and the two sides may round
    // differently in float.
    EXPECT_NEAR(WingDamage(ShapeOf(c.ship), in), c.wing, 1e-3);
    EXPECT_NEAR(WingSuperDamage(ShapeOf(c.ship), in), c.wing * c.super, 1e-3);
  }
}

TEST(WeaponRulesTest, DevicesAddByTheirTypeAndTheItemBonusStaysInsideItsTable) {
  DeviceBonuses bonuses;
  AddDevice(bonuses, 2015, 42, 9);
  // The second stat, 5, must leave no trace: 3000s devices use only the first.
  AddDevice(bonuses, 3011, 10, 5);
  AddDevice(bonuses, 4012, 20, 30);
  AddDevice(bonuses, 1011, 50, 50);  // another type adds nothing
  AddDevice(bonuses, 5011, 50, 50);
  EXPECT_FLOAT_EQ(bonuses.power, 0.42f);
  EXPECT_FLOAT_EQ(bonuses.crit, 0.09f);
  EXPECT_FLOAT_EQ(bonuses.range, 0.1f);
  EXPECT_FLOAT_EQ(bonuses.rate, 0.2f);
  EXPECT_FLOAT_EQ(bonuses.speed, 0.3f);

  struct Case {
    // Filled by position: stat 4 points, stat 3 points, top level, then the two percents.
    // Reordering the struct's fields would change what these rows mean.
    PowerItemStats stats;
    float bonus;
  } const cases[] = {
      {{1, 2, true, 10, 5}, 0.3f},    // stat 4 at the top level
      {{1, 2, false, 10, 5}, 0.1f},   // stat 4 below it: stat 3
      {{0, 0, false, 10, 5}, 0.05f},  // stat 3 not bought: stat 0
      {{0, 0, true, 0, 0}, 0},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(PowerItemBonus(c.stats), c.bonus);
}

// Hands out the scripted draws in order and counts them.
struct Dice {
  // A case must list at least as many rolls as the hit draws, as the index is not checked.
  std::vector<float> rolls;
  int used = 0;
  float operator()() { return rolls[static_cast<std::size_t>(used++)]; }
};

TEST(WeaponRulesTest, ShipHitAppliesBonusesCritAndExecution) {
  // The base case works out as 100 * (1 + 0.2 + 0.3) = 150. The other hits are copies that change
  // one thing each, so a differing result points to that one field.
  ShipHit normal;
  normal.baseDamage = 100;
  normal.devicePower = 0.2f;
  normal.killBonus = 0.3f;
  normal.critChance = 0.25f;
  normal.hasHealth = true;
  normal.startHealth = 1000;
  normal.currentHealth = 900;
  normal.executeChance = 0.1f;

  ShipHit lowHull = normal;
  lowHull.hpBelow30 = true;
  lowHull.lowHullBonus = 0.5f;
  ShipHit superLowHull = lowHull;
  superLowHull.superPower = true;
  ShipHit weak = normal;
  // 290 is under 0.3 * 1000 = 300, which opens the execution check; atThirty sits on the limit and
  // must not, as the comparison is strict.
  weak.currentHealth = 290;
  ShipHit atThirty = weak;
  atThirty.currentHealth = 300;
  ShipHit weakBoss = weak;
  weakBoss.boss = true;
  ShipHit noHealth = weak;
  noHealth.hasHealth = false;
  ShipHit secondBolt = normal;
  secondBolt.falloff = 0.75f;
  ShipHit secondBoltOnWeak = weak;
  secondBoltOnWeak.falloff = 0.75f;

  struct Case {
    const char* name;
    ShipHit hit;
    std::vector<float> rolls;
    float damage;
    // Expected number of draws; 2 shows that the execution roll was reached, even where it then
    // missed.
    int draws;
  } const cases[] = {
      {"plain", normal, {0.9f}, 150, 1},
      {"critical", normal, {0.25f}, 300, 1},
      {"low hull", lowHull, {0.9f}, 225, 1},
      {"no low hull in super power", superLowHull, {0.9f}, 150, 1},
      {"executed below 30 %, crit or not", weak, {0.1f, 0.05f}, 710, 2},
      {"execution missed", weak, {0.9f, 0.5f}, 150, 2},
      {"not at exactly 30 %", atThirty, {0.9f}, 150, 1},
      {"never a boss", weakBoss, {0.9f}, 150, 1},
      {"no health, no execution", noHealth, {0.9f}, 150, 1},
      {"a second bolt's fall-off", secondBolt, {0.9f}, 112.5f, 1},
      {"the fall-off follows an execution", secondBoltOnWeak, {0.9f, 0.05f}, 532.5f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dice dice{c.rolls};
    // ShipHitDamage takes a std::function, which would store a copy of the dice. std::ref makes it
    // count on this object, without which `used` would stay 0 here.
    EXPECT_FLOAT_EQ(ShipHitDamage(c.hit, std::ref(dice)), c.damage);
    EXPECT_EQ(dice.used, c.draws);
  }
}

TEST(WeaponRulesTest, MainCannonSuperTimerAndKillBonus) {
  // A draw equal to the chance still counts as critical. The next line misses by 0.01, so only its
  // multiplier of 5 applies.
  EXPECT_FLOAT_EQ(MainCannonHitDamage(1000, 0.2f, 0.2f), 2000);
  EXPECT_FLOAT_EQ(MainCannonHitDamage(1000, 0.2f, 0.21f, 5), 5000);
  EXPECT_FLOAT_EQ(MainCannonHitDamage(1000, 0, 0.01f), 1000);

  struct Case {
    float end, now, duration;
    bool showCopy;
    float newEnd;
  } const cases[] = {
      {12, 10, 6, false, 18},  // 2 s left: 8 s
      {9, 10, 6, false, 16},   // ended: a full 6 s
      {10, 10, 6, false, 16},  // ends right now: still running
      {30, 10, 6, true, 13},   // a show copy: 3 s from now
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(SuperPowerEnd(c.end, c.now, c.duration, c.showCopy), c.newEnd);

  float bonus = 0;
  // A hundred steps of 0.03 would reach 3, so the result proves the cap.
  for (int kill = 0; kill < 100; ++kill) bonus = KillBonusAfterKill(bonus);
  EXPECT_FLOAT_EQ(bonus, 2.5f);
}

}  // namespace
