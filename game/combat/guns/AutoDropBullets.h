#pragma once
// An object that drops a falling bomb every 0.45 s while it is on screen; a bomb that ends
// on screen scatters eight fragments.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"

class AutoDropBullets : public engine::Component {
 public:
  static constexpr int kBomb = 80171;
  static constexpr int kFragment = 80169;
  static constexpr int kFragments = 8;

  float damage = 0;  // of the fragments, as it stands when their bomb ends
  engine::LayerMask targetLayer = 0;

  void OnEnable() override;
  // The bomb does no damage itself.
  virtual void OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos);
  // A bomb ended: on screen it scatters its fragments.
  virtual void OnBulletNormalDestroyed(engine::GameObject* obj, engine::Vector3 pos);

  // |x| < 5.4, y < 9.6 and y above the lowest visible line (the camera capped at the
  // layout's largest half-height).
  static bool IsOnScreen(engine::Vector3 at);

 private:
  engine::Routine DropRoutine();
};
