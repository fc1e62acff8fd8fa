#pragma once
// Boss 17's clip events, and the formations' one (Invader_Controller): each method, called by
// name from a clip, invokes its callback when the director has filled it.
#include <functional>

#include "engine/core/Component.h"
#include "game/bosses_late/frame/BridgeEvents.h"

class Boss17_AnimationEvents : public engine::Component {
 public:
  using Callback = std::function<void()>;

  Callback onAnimationEndedEvent, die, onSpawnChilds, onCallAttack1Event, onCallAttack2Event, onCallAttack3Event,
      onCallAttackBigBulletEvent, onCallAttack1CheckEvent, onCallAttack2CheckEvent, onCallAttack12ShootEvent,
      onAttack4Event, onAttack6Event, onAttack9StartEvent, onAttack9EndEvent;

  Boss17_AnimationEvents();

  void OnAnimationEndedEvent() { bridge_events::Raise(onAnimationEndedEvent); }
  void OnDie() { bridge_events::Raise(die); }
  void OnSpawnChilds() { bridge_events::Raise(onSpawnChilds); }
  void Attack1HandLeft() { bridge_events::Raise(onCallAttack1Event); }
  void Attack2HandRight() { bridge_events::Raise(onCallAttack2Event); }
  void Attack3TwoHands() { bridge_events::Raise(onCallAttack3Event); }
  void AttackBigBullet() { bridge_events::Raise(onCallAttackBigBulletEvent); }
  void Attack1StartCheckShoot() { bridge_events::Raise(onCallAttack1CheckEvent); }
  void Attack2StartCheckShoot() { bridge_events::Raise(onCallAttack2CheckEvent); }
  void Attack12Shoot() { bridge_events::Raise(onCallAttack12ShootEvent); }
  void OnCallAttack4Event() { bridge_events::Raise(onAttack4Event); }
  void OnCallAttack6Event() { bridge_events::Raise(onAttack6Event); }
  void OnCallAttack9StartEvent() { bridge_events::Raise(onAttack9StartEvent); }
  void OnCallAttack9EndEvent() { bridge_events::Raise(onAttack9EndEvent); }
};

// The bee formations' clip event: the end of a formation clip.
class Invader_Controller : public engine::Component {
 public:
  std::function<void()> onAnimationEndedEvent;

  Invader_Controller();
  void OnAnimationEndedEvent() { bridge_events::Raise(onAnimationEndedEvent); }
};
