#pragma once
// Turns two named skeleton events of a boss into actions: the charge-up event shows the
// charge effect, the attack event hides it and makes the attack calls (`onAttack`). Events of
// every track are heard; names compare exactly.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::anim {
class SkeletonAnimation;
}

class BossSpineEventHandler : public engine::Component {
 public:
  std::string attackEventName = "Attack3";
  std::string preAttackEffectEventName = "Batdautu";
  engine::Ref<engine::anim::SkeletonAnimation> skeletonAnimation;
  std::function<void()> onAttack;
  engine::Ref<engine::GameObject> chargeEffect;

  void HandleEvent(const std::string& eventName);

  void Start() override;
};
