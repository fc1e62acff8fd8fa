#pragma once
// Moves `Player` by swipes: from its start position, each left or right swipe moves the target
// one unit that way, and the player follows at 0.5 units a second.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class SwipeManager;
namespace engine {
class Transform;
}

class swipeTest : public engine::Component {
 public:
  static constexpr float kSpeed = 0.5f;
  engine::Ref<engine::Transform> Player;
  engine::Ref<SwipeManager> swipes;  // this object's own when not set

  void Start() override;
  void Update() override;
  engine::Vector3 target() const { return target_; }

 private:
  engine::Vector3 target_;
};
