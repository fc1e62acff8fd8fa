#pragma once
// How a rocket is brought in, shared by the rocket spawner and the enemy rockets.
enum class TypeRocket : int {
  MoveInThenCheckPlayer = 0,  // flies in along the point's angle
  AttackAfterEffect = 1,      // drops in above the point's column
  AttackAfterCheck = 2,       // drops in above the ship's column
  AttackAfterEffectHasAngle = 3,
};
