#pragma once
// The stage's physics layers: which colliders sit on which layer, and which layers make
// contacts with which.
//
//   0   everything else: pick-ups (tag "Item"), screen-test areas, area damage
//   5   the touch controls; found by point queries only
//   8   bullets, missiles and rockets of the ship and its drones
//   9   the enemies' and bosses' hit boxes, and their shields
//   10  bullets, missiles and rockets of enemies and bosses
//   11  the ship's hit boxes, and its shield
//
// Shields sit on their owner's hit-box layer, so the other side's bullets still meet them
// and decide by the tag "Shield" whether they pass.
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/BulletForceType.h"

class PhysicsLayers {
 public:
  static constexpr int touchControls = 5;
  static constexpr int shipBullets = 8;
  static constexpr int enemyHitBoxes = 9;
  static constexpr int enemyBullets = 10;
  static constexpr int shipHitBoxes = 11;

  static constexpr engine::LayerMask MaskOf(int layer) { return engine::LayerMask{1} << layer; }
  // The layer the bullets of a side fly on.
  static constexpr int BulletsOf(BulletForceType side) {
    return side == BulletForceType::Ally ? shipBullets : enemyBullets;
  }
};

// Turns off the contacts nobody on the stage listens for: bullets never meet bullets nor the
// hit boxes of their own side, and the touch controls meet nothing. Every other pair keeps
// its contacts (a bullet and what it may hit, the ship and the pick-ups it collects, the ship
// and the enemies it rams).
void ApplyStageCollisionMatrix(engine::CollisionMatrix& matrix);
