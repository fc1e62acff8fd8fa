#pragma once
// The clip events that the hand bosses (12 and 13, 17, 18) share: the end of a clip, the death,
// the three hand attacks with their shot checks and shot, and attacks 4, 6 and 9. Each method,
// called by name from a clip, invokes its callback when the director has filled it; a boss's
// bridge adds its own events and registers the shared ones with `RegisterShared`.
#include <functional>

#include "engine/core/Component.h"
#include "game/bosses_late/frame/BridgeEvents.h"

class HandClipEvents : public engine::Component {
 public:
  using Callback = std::function<void()>;

  Callback onAnimationEndedEvent, die, onCallAttack1Event, onCallAttack2Event, onCallAttack3Event,
      onCallAttack1CheckEvent, onCallAttack2CheckEvent, onCallAttack12ShootEvent, onAttack4Event, onAttack6Event,
      onAttack9StartEvent, onAttack9EndEvent;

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

  // Makes the shared clip events callable by their names on the bridge `Events`.
  template <class Events>
  static bool RegisterShared() {
    return bridge_events::RegisterMethods<Events>({
        {"OnAnimationEndedEvent", &HandClipEvents::OnAnimationEndedEvent},
        {"OnDie", &HandClipEvents::OnDie},
        {"Attack1HandLeft", &HandClipEvents::Attack1HandLeft},
        {"Attack2HandRight", &HandClipEvents::Attack2HandRight},
        {"Attack3TwoHands", &HandClipEvents::Attack3TwoHands},
        {"Attack1StartCheckShoot", &HandClipEvents::Attack1StartCheckShoot},
        {"Attack2StartCheckShoot", &HandClipEvents::Attack2StartCheckShoot},
        {"Attack12Shoot", &HandClipEvents::Attack12Shoot},
        {"OnCallAttack4Event", &HandClipEvents::OnCallAttack4Event},
        {"OnCallAttack6Event", &HandClipEvents::OnCallAttack6Event},
        {"OnCallAttack9StartEvent", &HandClipEvents::OnCallAttack9StartEvent},
        {"OnCallAttack9EndEvent", &HandClipEvents::OnCallAttack9EndEvent},
    });
  }
};
