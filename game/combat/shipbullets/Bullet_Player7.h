#pragma once
// The fan bullet: set motionless, then (SetBulletPlayer) follows a short curve from the ship
// up through a point of the fan, one curve sample a frame, then flies straight. It reports
// its first hit only, even when it passes through everything; each hit shows an effect.
#include <vector>

#include "engine/core/Routine.h"
#include "game/combat/bullets/Bullet_Linearly.h"

class Bullet_Player7 : public Bullet_Linearly {
 public:
  static constexpr float kCurveStepPerSpeed = 0.0045f;  // curve sample step per unit of speed

  bool moveLinear = false;  // the curve is done and the straight flight runs

  // Starts the curve toward `targetPoint`; called once the bullet is armed and active.
  void SetBulletPlayer(engine::Vector3 targetPoint);

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& col) override;

 protected:
  // As the straight bullet, but it stays where it is until its curve is done.
  void OnSetBullet() override;
  void OnCollide(engine::Collider2D& hit) override;

 private:
  std::vector<engine::Vector3> allMovePoints;
  std::size_t index = 0;

  engine::Routine MoveBullet(engine::Vector3 targetPoint);
  // A line-cast hit on the way to estimateFrame: report, effect at the hit point; true when
  // that ended the flight.
  bool HandleLinecastHit();
};
