#pragma once
// Boss 11's clip events: each method, called by name from a clip, invokes its callback when
// the director has filled it. The hand event says which hand: true for the left.
#include <functional>

#include "engine/core/Component.h"
#include "game/bosses_late/frame/BridgeEvents.h"

class Boss11_AnimationEvents : public engine::Component {
 public:
  using Callback = std::function<void()>;
  using HandCallback = std::function<void(bool left)>;

  Callback onAnimationEndedEvent, die;
  HandCallback onHandAttack1Event;
  Callback onCallAttack3Event, onAttack4StartEvent, onAttack4EndedEvent, onAttack41StartEvent, onAttack41EndedEvent,
      onAttack78StartEvent, onAttack78EndedEvent, onCallAttack5Event;

  Boss11_AnimationEvents();

  void OnAnimationEndedEvent() { bridge_events::Raise(onAnimationEndedEvent); }
  void OnDie() { bridge_events::Raise(die); }
  void Attack1HandLeft() { bridge_events::Raise(onHandAttack1Event, true); }
  void Attack1HandRight() { bridge_events::Raise(onHandAttack1Event, false); }
  void OnCallAttack3Event() { bridge_events::Raise(onCallAttack3Event); }
  void OnCallAttack5Event() { bridge_events::Raise(onCallAttack5Event); }
  void OnCallAttack4StartEvent() { bridge_events::Raise(onAttack4StartEvent); }
  void OnCallAttack4EndEvent() { bridge_events::Raise(onAttack4EndedEvent); }
  void OnCallAttack41StartEvent() { bridge_events::Raise(onAttack41StartEvent); }
  void OnCallAttack41EndEvent() { bridge_events::Raise(onAttack41EndedEvent); }
  void OnCallAttack78StartEvent() { bridge_events::Raise(onAttack78StartEvent); }
  void OnCallAttack78EndEvent() { bridge_events::Raise(onAttack78EndedEvent); }
};
