#pragma once
// The eight-callback clip-event bridge that mini-bosses 7 to 11 and 13 to 15 share under their
// own names (MB7_Animations, ...), on the object whose clips call it. Each clip event raises
// the callback its director filled, or does nothing; the hand events say which hand.
#include <functional>

#include "engine/core/Component.h"

class MiniBossBridge : public engine::Component {
 public:
  std::function<void()> onAnimationEndedEvent, die, onAttackStartEvent, onAttackEndedEvent;
  std::function<void(bool)> onHandAttackEvent;  // true: the left hand
  std::function<void()> onCircleAttackEvent, onDropAttackEvent, onCoreAttackEvent;

  void OnAnimationEndedEvent();
  void OnDie();
  void OnStartAttack();
  void OnStopAttack();
  void AttackHandLeft();
  void AttackHandRight();
  void AttackCircle();
  void AttackDropDown();
  void AttackCore();

 protected:
  MiniBossBridge();
};
