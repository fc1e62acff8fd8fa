#include "game/combat/core/PhysicsLayers.h"

#include <gtest/gtest.h>

namespace {

using L = PhysicsLayers;

// Every pair that the stage's code listens for keeps its contacts; the pairs nobody listens for
// lose theirs.
TEST(StageCollisionMatrix, KeepsTheContactsTheStageListensForAndDropsTheRest) {
  struct Case {
    int a, b;
    bool meet;
  } const cases[] = {
      {L::enemyBullets, L::shipHitBoxes, true},   // enemy bullets hit the ship and its shield
      {L::shipBullets, L::enemyHitBoxes, true},   // ship bullets hit enemies and their shields
      {L::shipHitBoxes, 0, true},                 // the ship collects pick-ups
      {L::shipHitBoxes, L::enemyHitBoxes, true},  // the ship rams enemies
      {0, 0, true},                               // screen-test areas meet the camera's area
      {0, L::enemyHitBoxes, true},                // area damage reaches enemies
      {L::enemyBullets, 0, true},
      {L::shipBullets, L::shipBullets, false},  // bullets never meet bullets
      {L::enemyBullets, L::enemyBullets, false},
      {L::shipBullets, L::enemyBullets, false},
      {L::shipBullets, L::shipHitBoxes, false},  // nor their own side
      {L::enemyBullets, L::enemyHitBoxes, false},
      {L::touchControls, L::touchControls, false},  // the touch controls meet nothing
      {L::touchControls, 0, false},
      {L::touchControls, L::shipHitBoxes, false},
      {L::touchControls, L::enemyBullets, false},
  };
  engine::CollisionMatrix matrix;
  ApplyStageCollisionMatrix(matrix);
  for (const Case& c : cases) {
    EXPECT_EQ(matrix.Collides(c.a, c.b), c.meet) << c.a << " with " << c.b;
    EXPECT_EQ(matrix.Collides(c.b, c.a), c.meet) << c.b << " with " << c.a;
  }
}

}  // namespace
