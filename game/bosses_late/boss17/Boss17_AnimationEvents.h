#pragma once
// Boss 17's clip events, and the formations' one (Invader_Controller): the hand bosses' shared
// ones, the children's spawn and the big bullet. Each method, called by name from a clip,
// invokes its callback when the director has filled it.
#include <functional>

#include "engine/core/Component.h"
#include "game/bosses_late/frame/BridgeEvents.h"
#include "game/bosses_late/frame/HandClipEvents.h"

class Boss17_AnimationEvents : public HandClipEvents {
 public:
  Callback onSpawnChilds, onCallAttackBigBulletEvent;

  Boss17_AnimationEvents();

  void OnSpawnChilds() { bridge_events::Raise(onSpawnChilds); }
  void AttackBigBullet() { bridge_events::Raise(onCallAttackBigBulletEvent); }
};

// The bee formations' clip event: the end of a formation clip.
class Invader_Controller : public engine::Component {
 public:
  std::function<void()> onAnimationEndedEvent;

  Invader_Controller();
  void OnAnimationEndedEvent() { bridge_events::Raise(onAnimationEndedEvent); }
};
