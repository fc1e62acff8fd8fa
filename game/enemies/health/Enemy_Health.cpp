/*
 * Applies hits and heals to a health value that the caller owns.
 */
#include "game/enemies/health/Enemy_Health.h"

#include <algorithm>

// Both branches give 1 at zero armour. Armour 100 gives 0.5; -100 gives 2 - 100/200 = 1.5.
float Enemy_Health::ArmorFactor(float armor) { return armor >= 0 ? 100 / (100 + armor) : 2 - 100 / (100 - armor); }

void Enemy_Health::CalculateDamage(float dmg, float& hp, bool ignoreInvincible) {
  if (noDamage && !ignoreInvincible) return;
  if (hp <= 0) return;
  const float before = hp;
  hp = std::max(0.f, hp - ArmorFactor(armor) * dmg);
  for (const auto& callback : hitCallback) callback();
  // Measured after the clamp: 250 damage on 100 health reports 100.
  const float lost = before - hp;
  if (lost > 0)
    for (const auto& callback : hitDamageCallback) callback(lost);
}

void Enemy_Health::GainHealth(float healAmount, float& hp, float startHp) {
  if (hp > 0) hp = std::min(startHp, hp + healAmount);
}

void Enemy_Health::GainHealthPecent(float healPercent, float& hp, float startHp) {
  if (hp > 0) hp = std::min(startHp, hp + healPercent * startHp);
}
