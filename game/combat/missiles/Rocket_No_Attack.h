#pragma once
// The rocket that steers toward the target given at launch and hits only that target, when
// it arrives within reach of it; it passes every other collider and has no screen bounds.
#include "game/combat/missiles/Homing_Steered.h"

namespace Astrapod::Bullet {

class Rocket_No_Attack : public Homing_Steered {
 public:
  static constexpr float kArrivalDistance = 0.1f;

  void Update() override;

 protected:
  void OnSetBullet() override;
  bool AcceptsContact(const engine::Collider2D& /*col*/) const override { return false; }
  // Shown wherever it is: at arrival also off screen.
  void DestroyedEffect(engine::GameObject* fxParent, engine::Vector3 fxPosition) override;
};

}  // namespace Astrapod::Bullet
