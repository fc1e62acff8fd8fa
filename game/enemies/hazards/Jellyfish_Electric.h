#pragma once
// The electric jellyfish drifts in hops along its facing, turns toward the ship between hops
// when the ship is close below it, and its touch discharges an EMP (the ship stops firing for
// a while); it is never killed by its own touch.
#include "engine/core/Routine.h"
#include "game/enemies/hazards/Homing.h"

namespace engine {
class Collider2D;
namespace anim {
class Animator;
}
}  // namespace engine

class Jellyfish_Electric : public Homing {
 public:
  engine::Ref<engine::anim::Animator> anim;
  float radius = 3;
  float spd = 0;
  engine::Ref<engine::Collider2D> col;
  float spdStart = 12;

  void OnCollided();

  void OnEnable() override;

 private:
  engine::Routine CheckTarget();
  engine::Routine CheckCollider();
  void SetTrigger(const char* trigger);
};
