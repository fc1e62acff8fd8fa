#pragma once
// Works out its whole bouncing path when fired (off the side walls, the field's top and the
// screen's bottom, at most maxReflexCount wall points) and travels it point by point at the
// start speed, its right axis along each leg, then leaves straight along the last leg. A path
// without any wall point is flown straight along the right axis, so the border ends it.
// Shooters activate it, then arm it, and set its rotation: the path starts along the right axis.
#include <vector>

#include "engine/core/Routine.h"
#include "game/combat/field/PlayField.h"
#include "game/combat/trajectories/SingleHitBullet.h"

class Bullet_Reflex1 : public SingleHitBullet {
 public:
  bool ActivatesBeforeArming() const override { return true; }
  int maxReflexCount = 5;
  float yMax = combat::kFieldTop;
  // Working points: the leg runs from A1 through A2, the wall through B1 and B2, M is where
  // they meet.
  engine::Vector2 A1, A2, B1, B2, M;

  Bullet_Reflex1() : SingleHitBullet({-10, 10, -15, 15}, 3) {}

  // The bullet's position, then the wall points, each with the bullet's z.
  std::vector<engine::Vector3> GetReflexPoints();

 protected:
  void OnSetBullet() override;

 private:
  engine::Routine MoveBullet();
  void TurnToward(engine::Vector3 point);
  // Takes the wall met by the leg A1 -> A2 into M; false when there is none.
  bool NextWallPoint(float bottom);
};
