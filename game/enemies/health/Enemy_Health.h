#pragma once
// Armour and the damage formula of an enemy. Positive armour lowers each hit (100 halves it),
// negative armour raises it, up to twice.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

class Enemy_Health : public engine::Component {
 public:
  std::vector<std::function<void()>> hitCallback;             // after every hit that reaches the formula
  std::vector<std::function<void(float)>> hitDamageCallback;  // with the health lost, when above 0
  bool noDamage = false;                                      // template: immune unless the hit ignores invincibility
  float armor = 0;                                            // template

  // Applies one hit of `dmg` to `hp`.
  void CalculateDamage(float dmg, float& hp, bool ignoreInvincible);
  // While `hp` > 0: heals by an amount, or by a share of `startHp`, up to `startHp`.
  static void GainHealth(float healAmount, float& hp, float startHp);
  static void GainHealthPecent(float healPercent, float& hp, float startHp);
  // The share of a hit that armour lets through.
  static float ArmorFactor(float armor);
};
