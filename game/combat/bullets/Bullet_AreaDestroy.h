#pragma once
// Rides on a bullet: tells the boss that set onDestroy, once, when the bullet passes below
// the safe area's bottom. It does not end the bullet.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Bullet_AreaDestroy : public engine::Component {
 public:
  std::function<void(engine::Vector3 position)> onDestroy;

  static float yMin();

  void Update() override;
};
