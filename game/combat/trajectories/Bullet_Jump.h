#pragma once
// Hops 2.5 units at a time along its rotation, braking each frame, and at the end of every hop
// fires a pair of bullets (pool id 80002) to its sides. Shooters activate it, then arm it.
// It leaves play at its first counted contact or, once off the field, at its border.
#include "engine/core/Routine.h"
#include "game/combat/trajectories/SingleHitBullet.h"

class Bullet_Jump : public SingleHitBullet {
 public:
  bool ActivatesBeforeArming() const override { return true; }
  static constexpr int kPairBulletId = 80002;
  static constexpr float kHopLength = 2.5f;
  static constexpr float kHopSpeed = 8;
  static constexpr float kBrakePerFrame = 0.18f;
  static constexpr float kLeastSpeed = 0.1f;
  static constexpr float kPairDelay = 0.02f;
  static constexpr float kPairSpeed = 6;
  static constexpr float kPairLifetime = 5;

  Bullet_Jump() : SingleHitBullet({-11, 11, -20, 15}, 8) {}

 protected:
  void OnSetBullet() override;

 private:
  engine::Routine MoveBullet();
  void FirePair(float rotation);
};
