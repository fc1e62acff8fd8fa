#pragma once
// The target rule of the shots that pick an enemy on their own: a hit box with an
// adapter, not a shield, whose owner can take damage, is alive and is not one of the
// pool ids the shot leaves alone.
#include <span>

namespace engine {
class Collider2D;
}

namespace combat {

bool IsLiveEnemyTarget(const engine::Collider2D& collider, std::span<const int> ignoredIds);

}  // namespace combat
