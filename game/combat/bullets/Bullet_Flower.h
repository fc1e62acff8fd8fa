#pragma once
// Glides to a point near the target and plays its attack animation; no hit test. What the
// animation does next (and when the flower goes back to the pool) is the template's.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/combat/bullets/Bullet_Object.h"

namespace engine::anim {
class Animator;
}

class Bullet_Flower : public Bullet_Object {
 public:
  engine::Vector3 targetPosition;
  engine::Ref<engine::anim::Animator> anim;

 protected:
  // Chooses the point, activates the flower and starts its flight.
  void OnSetBullet() override;

 private:
  engine::Routine Flight();
};
