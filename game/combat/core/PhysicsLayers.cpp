#include "game/combat/core/PhysicsLayers.h"

#include <utility>

void ApplyStageCollisionMatrix(engine::CollisionMatrix& matrix) {
  using L = PhysicsLayers;
  matrix.SetLayerCollisionMask(L::touchControls, 0);
  // Rings and sprays leave one muzzle together, and every shot starts inside its shooter.
  constexpr std::pair<int, int> kNeverMeet[] = {
      {L::shipBullets, L::shipBullets},  {L::enemyBullets, L::enemyBullets},  {L::shipBullets, L::enemyBullets},
      {L::shipBullets, L::shipHitBoxes}, {L::enemyBullets, L::enemyHitBoxes},
  };
  for (const auto& [a, b] : kNeverMeet) matrix.IgnoreLayerCollision(a, b);
}
