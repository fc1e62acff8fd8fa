#pragma once
// Hops in pairs of short leaps along its up axis (2 + 2 units in the first cycle, 4 + 2 after
// a 0.1 s pause later) and between pairs turns toward the nearest living target within 20
// units, creeping forward while it turns; after three cycles with a target, or from the top
// of the field on, it pauses instead. Shooters activate it, then arm it; the start speed is
// its top hop speed.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/combat/trajectories/SingleHitBullet.h"

namespace engine::anim {
class Animator;
}

class Bullet_JumpCheckAuto : public SingleHitBullet {
 public:
  bool ActivatesBeforeArming() const override { return true; }
  static constexpr float kSearchRadius = 20;
  static constexpr int kMaxCyclesWithTarget = 3;

  engine::Ref<engine::anim::Animator> animator;  // template; may be absent

  Bullet_JumpCheckAuto() : SingleHitBullet({-11, 11, -20, 15}, 8) {}

  // The nearest living, damageable, non-fixed enemy hit box (not a shield) within reach.
  engine::GameObject* GetEnemy();

  int jumpCount = 0;       // completed cycles
  int jumpCheckCount = 0;  // cycles in which a target was found

 protected:
  void OnSetBullet() override;

 private:
  engine::Routine CheckToJump();
  engine::Routine Hop(int i);
  engine::Routine TurnToward(engine::Ref<engine::GameObject> enemy);
  // The rotation at which the up axis points at `enemy`; 0 (up) without one.
  float AimAngle(const engine::Ref<engine::GameObject>& enemy) const;

  float speed = 0;
};
