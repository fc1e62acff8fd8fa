#pragma once
// Rises straight up the screen at the shot's start speed, 6 units per period, oscillating
// about the x it was fired at for start-lifetime periods, then rises at its last offset. The
// start angle carries amplitude (height / |angle|) and side: positive first moves toward
// smaller x. A zero start angle rises without sway; a zero start speed stands without sway.
#include "game/combat/trajectories/SingleHitBullet.h"

class Bullet_SineWave : public SingleHitBullet {
 public:
  static constexpr float kRisePerPeriod = 6;

  float timePeriod = 0.5f;  // seconds per oscillation
  float height = 30;        // template: amplitude times |start angle|
  float timeSinceStart = 0;
  float speed = 3;  // units per second upward
  engine::Vector3 pivot;
  engine::Vector3 nextPos;
  float startTime = 0;  // phase at which the oscillation starts
  float m_height = 0;   // amplitude of this shot

  Bullet_SineWave() : SingleHitBullet({-6, 6, -20, 10}, 3, AtBorder::End) {}

  void Update() override;

 protected:
  void OnSetBullet() override;
};
