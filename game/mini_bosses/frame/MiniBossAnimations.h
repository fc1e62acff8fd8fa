#pragma once
// The clip events of a path mini-boss's animated body (mini-bosses 7, 8, 9, 10, 11, 13, 14 and
// 15 each carry it under a name of their own), called by name from the clips: each raises the
// callback its director filled, or does nothing. Directors fill `onAnimationEndedEvent`, and
// 7 and 8 `onAttackStartEvent`; the others stay empty.
#include <functional>

#include "engine/core/Component.h"

class MiniBossAnimations : public engine::Component {
 public:
  std::function<void()> onAnimationEndedEvent, die, onAttackStartEvent, onAttackEndedEvent;
  std::function<void(bool)> onHandAttackEvent;
  std::function<void()> onCircleAttackEvent, onDropAttackEvent, onCoreAttackEvent;

  MiniBossAnimations();
  void OnAnimationEndedEvent();
  void OnDie();
  void OnStartAttack();
  void OnStopAttack();
  void AttackHandLeft();
  void AttackHandRight();
  void AttackCircle();
  void AttackDropDown();
  void AttackCore();
};
