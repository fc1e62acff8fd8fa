#pragma once
// What ramming an enemy costs, for the ship and the escort alike: an enemy hit box (its
// adapter with health and a damage interface; 36001 is harmless) that is not on the static
// list is destroyed, if its id is below 37000, and costs a sixth of its start health; a
// listed static enemy stays and costs 100000. Nothing when the contact is no such enemy.
#include <optional>
#include <vector>

namespace engine {
class Collider2D;
}

namespace RamContact {

inline constexpr float kListedDamage = 100000;
inline constexpr int kHarmlessEnemy = 36001;
inline constexpr int kLastDestroyedEnemy = 36999;

std::optional<float> RamEnemy(const engine::Collider2D& enemyHitBox, const std::vector<int>& staticEnemies);

}  // namespace RamContact
