#pragma once
// The player's VIP badge: child i of parentVipPlayers is the badge of VIP level i + 1. When
// shown, the badge of the player's level appears and its animation starts 0.2 s later; at
// level 0 nothing changes.
#include "engine/core/Component.h"

namespace engine::anim {
class Animator;
}

class AutoSetVipIcon : public engine::Component {
 public:
  engine::Ref<engine::Transform> parentVipPlayers;

  void OnEnable() override;

 private:
  engine::Routine StartBadgeAnimation(engine::Ref<engine::anim::Animator> animator);
};
