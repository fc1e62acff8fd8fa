/*
 * Passes a clip's calls on to whoever has filled the matching callback; the component holds no
 * fight logic of its own. Boss10_Director fills die in Awake and the attack callbacks in
 * WireBridge. Start and stop come as separate calls, so a stream begun by one runs on until the
 * other arrives or the director ends it.
 */
#pragma once
// Boss 10's clip events: each method, called by name from a clip, invokes its callback when
// the director has filled it. The hand events say which hand: true for the left.
#include <functional>

#include "engine/core/Component.h"
#include "game/bosses_late/frame/BridgeEvents.h"

class Boss10_AnimationEvents : public engine::Component {
 public:
  using Callback = std::function<void()>;
  using HandCallback = std::function<void(bool left)>;

  Callback onAnimationEndedEvent, die, on2HandAttackStartEvent, on2HandAttackEndedEvent, onAttack8StartEvent,
      onAttack8EndedEvent, onAttack9StartEvent, onAttack9EndedEvent, onKnifeLeft, onKnifeRight;
  // One callback serves both hands. AttackHandLeft passes true, and the director then fires from
  // barrel1Left around -150 degrees; AttackHandRight passes false, which picks barrel1Right and
  // 150.
  HandCallback onHandAttackEvent, onHandAttack1Event, onHandAttack5Event;
  Callback onCircleAttackEvent, onDropAttackEvent, onCoreAttackEvent, onHandShootOneHitEvent;

  Boss10_AnimationEvents();

  void OnAnimationEndedEvent() { bridge_events::Raise(onAnimationEndedEvent); }
  void OnDie() { bridge_events::Raise(die); }
  void OnHandShootOneHit() { bridge_events::Raise(onHandShootOneHitEvent); }
  void On2HandStartAttack() { bridge_events::Raise(on2HandAttackStartEvent); }
  void On2HandStopAttack() { bridge_events::Raise(on2HandAttackEndedEvent); }
  void AttackHandLeft() { bridge_events::Raise(onHandAttackEvent, true); }
  void AttackHandRight() { bridge_events::Raise(onHandAttackEvent, false); }
  void AttackHand1Left() { bridge_events::Raise(onHandAttack1Event, true); }
  void AttackHand1Right() { bridge_events::Raise(onHandAttack1Event, false); }
  void AttackHand5Left() { bridge_events::Raise(onHandAttackEvent, true); }
  void AttackHand5Right() { bridge_events::Raise(onHandAttackEvent, false); }
  void StartAttack8() { bridge_events::Raise(onAttack8StartEvent); }
  void StopAttack8() { bridge_events::Raise(onAttack8EndedEvent); }
  void StartAttack9() { bridge_events::Raise(onAttack9StartEvent); }
  void StopAttack9() { bridge_events::Raise(onAttack9EndedEvent); }
  void KnifeLeft() { bridge_events::Raise(onKnifeLeft); }
  void KnifeRight() { bridge_events::Raise(onKnifeRight); }
  void AttackCircle() { bridge_events::Raise(onCircleAttackEvent); }
};
