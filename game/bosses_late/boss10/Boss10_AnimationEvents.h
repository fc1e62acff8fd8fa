#pragma once
// Boss 10's clip events: each method, called by name from a clip, invokes its callback when
// the director has filled it. The hand events say which hand: true for the left.
#include <functional>

#include "engine/core/Component.h"

class Boss10_AnimationEvents : public engine::Component {
 public:
  using Callback = std::function<void()>;
  using HandCallback = std::function<void(bool left)>;

  Callback onAnimationEndedEvent, die, on2HandAttackStartEvent, on2HandAttackEndedEvent, onAttack8StartEvent,
      onAttack8EndedEvent, onAttack9StartEvent, onAttack9EndedEvent, onKnifeLeft, onKnifeRight;
  HandCallback onHandAttackEvent, onHandAttack1Event, onHandAttack5Event;
  Callback onCircleAttackEvent, onDropAttackEvent, onCoreAttackEvent, onHandShootOneHitEvent;

  Boss10_AnimationEvents();

  void OnAnimationEndedEvent() { Raise(onAnimationEndedEvent); }
  void OnDie() { Raise(die); }
  void OnHandShootOneHit() { Raise(onHandShootOneHitEvent); }
  void On2HandStartAttack() { Raise(on2HandAttackStartEvent); }
  void On2HandStopAttack() { Raise(on2HandAttackEndedEvent); }
  void AttackHandLeft() { Raise(onHandAttackEvent, true); }
  void AttackHandRight() { Raise(onHandAttackEvent, false); }
  void AttackHand1Left() { Raise(onHandAttack1Event, true); }
  void AttackHand1Right() { Raise(onHandAttack1Event, false); }
  void AttackHand5Left() { Raise(onHandAttackEvent, true); }
  void AttackHand5Right() { Raise(onHandAttackEvent, false); }
  void StartAttack8() { Raise(onAttack8StartEvent); }
  void StopAttack8() { Raise(onAttack8EndedEvent); }
  void StartAttack9() { Raise(onAttack9StartEvent); }
  void StopAttack9() { Raise(onAttack9EndedEvent); }
  void KnifeLeft() { Raise(onKnifeLeft); }
  void KnifeRight() { Raise(onKnifeRight); }
  void AttackCircle() { Raise(onCircleAttackEvent); }

 private:
  static void Raise(const Callback& callback) {
    if (callback) callback();
  }
  static void Raise(const HandCallback& callback, bool left) {
    if (callback) callback(left);
  }
};
