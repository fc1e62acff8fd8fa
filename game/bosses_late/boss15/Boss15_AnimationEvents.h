/*
 * Relays moments in Boss 15's animation clips to whoever runs the fight. A clip's event reaches a
 * method by name, and the method raises one of the public callbacks, so the component itself holds
 * no attack logic and no state besides those callbacks. A new event takes a field, a method and a
 * row in the name table of the .cpp.
 */
#pragma once
// Boss 15's clip events: each method, called by name from a clip, invokes its callback when
// the director has filled it.
#include <functional>

#include "engine/core/Component.h"
#include "game/bosses_late/frame/BridgeEvents.h"

class Boss15_AnimationEvents : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // Each callback holds a single listener: assigning it again replaces the earlier one.
  Callback onAnimationEndedEvent, die, onSpawnChilds, onCallAttack1LEvent, onCallAttack1REvent, onCallAttack1TwoEvent,
      onStartAttack2Event, onEndAttack2Event, onCallAttack3LEvent, onCallAttack3REvent, onCallAttack3TwoEvent,
      onStartAttack6Event, onEndAttack6Event, onAttack10StartEvent, onAttack10EndEvent, onGetPower, onDestroyLantern,
      onAttack9Event, onAttack92Event, onCallAttack12Event, onCallAttack15Event, onCallAttack16Event;

  Boss15_AnimationEvents();

  void OnAnimationEndedEvent() { bridge_events::Raise(onAnimationEndedEvent); }
  void OnDie() { bridge_events::Raise(die); }
  void OnSpawnChilds() { bridge_events::Raise(onSpawnChilds); }
  // Method and callback names differ: the hand becomes L, R or Two in the callbacks of attacks 1
  // and 3.
  void Attack1HandLeft() { bridge_events::Raise(onCallAttack1LEvent); }
  void Attack1HandRight() { bridge_events::Raise(onCallAttack1REvent); }
  void Attack1TwoHands() { bridge_events::Raise(onCallAttack1TwoEvent); }
  void StartAttack2() { bridge_events::Raise(onStartAttack2Event); }
  void EndAttack2() { bridge_events::Raise(onEndAttack2Event); }
  void Attack3HandLeft() { bridge_events::Raise(onCallAttack3LEvent); }
  void Attack3HandRight() { bridge_events::Raise(onCallAttack3REvent); }
  void Attack3TwoHands() { bridge_events::Raise(onCallAttack3TwoEvent); }
  void StartAttack6() { bridge_events::Raise(onStartAttack6Event); }
  void EndAttack6() { bridge_events::Raise(onEndAttack6Event); }
  // Here the callback has Start or End after the number, unlike those of attacks 2 and 6.
  void StartAttack10() { bridge_events::Raise(onAttack10StartEvent); }
  void EndAttack10() { bridge_events::Raise(onAttack10EndEvent); }
  void OnCallAttack9Event() { bridge_events::Raise(onAttack9Event); }
  void OnCallAttack92Event() { bridge_events::Raise(onAttack92Event); }
  void OnGetPower() { bridge_events::Raise(onGetPower); }
  void OnDestroyLantern() { bridge_events::Raise(onDestroyLantern); }
  // The callbacks of attacks 12, 15 and 16 leave out the hand that the method names.
  void Attack12HandRight() { bridge_events::Raise(onCallAttack12Event); }
  void Attack15HandLeft() { bridge_events::Raise(onCallAttack15Event); }
  void Attack16TwoHand() { bridge_events::Raise(onCallAttack16Event); }
};
