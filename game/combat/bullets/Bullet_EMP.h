#pragma once
// Flies straight to the centre of the play field and ends there; no hit test. One that cannot
// move toward the centre (no speed) ends at once instead of hanging on for ever.
#include "engine/core/Math.h"
#include "game/combat/bullets/Bullet_Object.h"

class Bullet_EMP : public Bullet_Object {
 public:
  engine::Vector3 destroyPosition;  // (0, 0) at the bullet's depth

  void Update() override;

 protected:
  void OnSetBullet() override;
};
