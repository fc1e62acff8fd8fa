#pragma once
// The rocket: flies straight along its start angle, brakes right after launch (a share of
// speed per frame), pauses, then accelerates back to its start speed, or, dropped, falls
// straight down keeping its launch look. Fast rockets also sweep their path with line casts
// from their check points every frame.
#include "game/combat/bullets/Bullet_Linearly.h"

namespace Astrapod::Bullet {

class Bullet_Rocket : public Bullet_Linearly {
 public:
  static constexpr float kSweepSpeed = 12;  // from this start speed on, line casts run

  float minSpd = 0.2f;              // speed at which braking ends
  float deltaLerp = 0.5f;           // speed lost per frame while braking
  float betaLerp = 5;               // re-acceleration blend per second
  bool hasFixedStartSpeed = false;  // template: start at fixedStartSpeed
  float fixedStartSpeed = 0;
  float bltSpd = 0;           // current speed
  bool launch = false;        // braking over
  float timeDelayLaunch = 0;  // template: pause after braking
  bool drop = false;          // template: after braking it falls straight down
  double timeToLaunch = 0;    // end of the pause

  Bullet_Rocket() { border = {-10, 10, -30, 15}; }

  void Awake() override;
  void Update() override;

 protected:
  void OnSetBullet() override;
  // Reports the hit; with throughAll every hit, and the rocket stays armed.
  void OnCollide(engine::Collider2D& hit) override;
  void DestroyedEffect(engine::GameObject* /*fxParent*/, engine::Vector3 /*fxPosition*/) override {}

 private:
  void ChangeSpeed();
};

}  // namespace Astrapod::Bullet
