#pragma once
// Boss 16's clip events: each method, called by name from a clip, invokes its callback when
// the director has filled it.
#include <functional>

#include "engine/core/Component.h"
#include "game/bosses_late/frame/BridgeEvents.h"

class Boss16_AnimationEvents : public engine::Component {
 public:
  using Callback = std::function<void()>;

  Callback onAnimationEndedEvent, die, eventSoundWaveStart, eventSoundWaveEnded, eventDropEgg, eventAttackHandL,
      eventAttackHandR, eventAttack2Hands;

  Boss16_AnimationEvents();

  void OnAnimationEndedEvent() { bridge_events::Raise(onAnimationEndedEvent); }
  void OnDie() { bridge_events::Raise(die); }
  void EventSoundWaveStart() { bridge_events::Raise(eventSoundWaveStart); }
  void EventSoundWaveEnded() { bridge_events::Raise(eventSoundWaveEnded); }
  void EventDropEgg() { bridge_events::Raise(eventDropEgg); }
  void EventAttackHandL() { bridge_events::Raise(eventAttackHandL); }
  void EventAttackHandR() { bridge_events::Raise(eventAttackHandR); }
  void EventAttack2Hands() { bridge_events::Raise(eventAttack2Hands); }
};
