#pragma once
// The jellyfish chases the ship, ever faster; reaching it, it kills itself; its death
// animation plays and at its end (OnDestroyed, a clip event) it explodes, hurting the ship if
// it is still within `radius`. Shot down far away it explodes harmlessly.
#include "engine/core/Routine.h"
#include "game/enemies/hazards/Homing.h"

class Enemy_DestroyDelayed;
namespace engine {
class Collider2D;
namespace anim {
class Animator;
}
}  // namespace engine

class Jellyfish : public Homing {
 public:
  engine::Ref<Enemy_DestroyDelayed> delayDestroy;
  engine::Ref<engine::anim::Animator> anim;
  float radius = 3;
  float spd = 0;
  engine::Ref<engine::Collider2D> col;
  bool isDie = false;
  float spdStart = 12;
  float spdMax = 20;
  float spdPlus = 0.05f;  // per frame
  float dmg = 500;

  ~Jellyfish() override;
  void OnCollided();
  void OnDestroyed();
  bool IsDie() const { return isDie; }

  void OnEnable() override;

 private:
  engine::Routine CheckTarget();
};
