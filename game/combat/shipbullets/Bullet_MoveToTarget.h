#pragma once
// Flies to a target object (following it) or, without one, to a random whole-number point of
// the field, facing it; reports its arrival there with no object and returns to the pool.
#include <array>

#include "game/combat/bullets/Bullet_Object.h"

namespace engine {
class Collider2D;
}

class Bullet_MoveToTarget : public Bullet_Object {
 public:
  static constexpr float kArrivalDistance = 0.1f;

  std::array<float, 4> border{-6, 6, -25, 10};  // left x, right x, bottom y, top y
  bool collided = false;                        // arrived or touched: the flight is over
  engine::Vector3 position;                     // where it flies

  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& col) override;

  // Ends the flight with a report when the bullet is within reach of `point`.
  void CheckCollide(engine::Vector3 point);
  bool IsOutScreen();

 protected:
  // The start speed is the flight speed; lifetime and angle are not used.
  void OnSetBullet() override;
  // Reports the arrival: no object, the bullet's position. No hit effect shows.
  virtual void OnCollide(engine::Collider2D* hit);

 private:
  void Arrive();
  void OnDestroyed();
};
