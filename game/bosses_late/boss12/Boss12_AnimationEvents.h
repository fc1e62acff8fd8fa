#pragma once
// Boss 12's (and Boss 13's) clip events: each method, called by name from a clip, invokes its
// callback when the director has filled it.
#include <functional>

#include "engine/core/Component.h"
#include "game/bosses_late/frame/BridgeEvents.h"

class Boss12_AnimationEvents : public engine::Component {
 public:
  using Callback = std::function<void()>;

  Callback onAnimationEndedEvent, die, onCallAttack1Event, onCallAttack2Event, onCallAttack3Event,
      onCallAttack1CheckEvent, onCallAttack2CheckEvent, onCallAttack12ShootEvent, onAttack4Event, onAttack6Event,
      onAttack9StartEvent, onAttack9EndEvent;

  Boss12_AnimationEvents();

  void OnAnimationEndedEvent() { bridge_events::Raise(onAnimationEndedEvent); }
  void OnDie() { bridge_events::Raise(die); }
  void Attack1HandLeft() { bridge_events::Raise(onCallAttack1Event); }
  void Attack2HandRight() { bridge_events::Raise(onCallAttack2Event); }
  void Attack3TwoHands() { bridge_events::Raise(onCallAttack3Event); }
  void Attack1StartCheckShoot() { bridge_events::Raise(onCallAttack1CheckEvent); }
  void Attack2StartCheckShoot() { bridge_events::Raise(onCallAttack2CheckEvent); }
  void Attack12Shoot() { bridge_events::Raise(onCallAttack12ShootEvent); }
  void OnCallAttack4Event() { bridge_events::Raise(onAttack4Event); }
  void OnCallAttack6Event() { bridge_events::Raise(onAttack6Event); }
  void OnCallAttack9StartEvent() { bridge_events::Raise(onAttack9StartEvent); }
  void OnCallAttack9EndEvent() { bridge_events::Raise(onAttack9EndEvent); }
};
