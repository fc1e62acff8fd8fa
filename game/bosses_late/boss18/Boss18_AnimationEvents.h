#pragma once
// Boss 18's clip events: the hand bosses' shared ones, the children's spawn, the big bullet,
// the target mark, the reflex bullet, the bomb and attack 7. Each method, called by name from
// a clip, invokes its callback when the director has filled it.
#include "game/bosses_late/frame/BridgeEvents.h"
#include "game/bosses_late/frame/HandClipEvents.h"

class Boss18_AnimationEvents : public HandClipEvents {
 public:
  Callback onSpawnChilds, onCallAttackBigBulletEvent, onTargetPlayer, onAttackReflexBullet, onAttackBomb,
      onAttack7StartEvent, onAttack7EndEvent;

  Boss18_AnimationEvents();

  void OnSpawnChilds() { bridge_events::Raise(onSpawnChilds); }
  void AttackBigBullet() { bridge_events::Raise(onCallAttackBigBulletEvent); }
  void OnTargetPlayer() { bridge_events::Raise(onTargetPlayer); }
  void OnAttackReflexBullet() { bridge_events::Raise(onAttackReflexBullet); }
  void OnAttackBomb() { bridge_events::Raise(onAttackBomb); }
  void OnCallAttack7StartEvent() { bridge_events::Raise(onAttack7StartEvent); }
  void OnCallAttack7EndEvent() { bridge_events::Raise(onAttack7EndEvent); }
};
