/*
 * Decouples Boss 22's clips from its director: clips call the public methods, while the director
 * assigns the callback fields in WireBridge. Every method passes its field to bridge_events::Raise
 * rather than calling it, because calling an empty std::function throws.
 */
#pragma once
// Boss 22's clip events: each method, called by name from a clip, invokes its callback when
// the director has filled it.
#include <functional>

#include "engine/core/Component.h"
#include "game/bosses_late/frame/BridgeEvents.h"

class Boss22_AnimationEvents : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // The fields start empty. Boss22_Director leaves die, eventHandGuns and the eye-gun and
  // gun-rotate pairs unassigned, so those clip events do nothing in its fight.
  Callback onAnimationEndedEvent, die, eventHandGuns, eventBigGunStart, eventBigGunEnded, eventEyeGunStart,
      eventEyeGunEnded, eventMainGunStart, eventMainGunEnded, eventGunCircleStart, eventGunCircleEnded,
      eventGunRotateStart, eventGunRotateEnded, eventLaserStart, eventLaserEnded, eventRocketStart, eventRocketEnded,
      eventHandAttack;

  // Defined out of line so that building the component ties in the table that makes the methods
  // callable by name.
  Boss22_AnimationEvents();

  void OnAnimationEndedEvent() { bridge_events::Raise(onAnimationEndedEvent); }
  void OnDie() { bridge_events::Raise(die); }
  void EventHandGuns() { bridge_events::Raise(eventHandGuns); }
  void EventBigGunStart() { bridge_events::Raise(eventBigGunStart); }
  void EventBigGunEnded() { bridge_events::Raise(eventBigGunEnded); }
  void EventEyeGunStart() { bridge_events::Raise(eventEyeGunStart); }
  void EventEyeGunEnded() { bridge_events::Raise(eventEyeGunEnded); }
  void EventMainGunStart() { bridge_events::Raise(eventMainGunStart); }
  void EventMainGunEnded() { bridge_events::Raise(eventMainGunEnded); }
  void EventGunCircleStart() { bridge_events::Raise(eventGunCircleStart); }
  void EventGunCircleEnded() { bridge_events::Raise(eventGunCircleEnded); }
  void EventGunRotateStart() { bridge_events::Raise(eventGunRotateStart); }
  void EventGunRotateEnded() { bridge_events::Raise(eventGunRotateEnded); }
  void EventLaserStart() { bridge_events::Raise(eventLaserStart); }
  void EventLaserEnded() { bridge_events::Raise(eventLaserEnded); }
  // The word order differs between method and field here. This is the event that fires the hand
  // shot; EventHandGuns is a separate one.
  void EventAttackHand() { bridge_events::Raise(eventHandAttack); }
  void EventRocketStart() { bridge_events::Raise(eventRocketStart); }
  void EventRocketEnded() { bridge_events::Raise(eventRocketEnded); }
};
