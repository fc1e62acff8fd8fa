#pragma once
// The clip events of mini-boss 12's body, called by name from its clips: each raises the
// callback its director filled, or does nothing; a side's events pass true for the left.
#include <functional>

#include "engine/core/Component.h"

class MB12_Animations : public engine::Component {
 public:
  std::function<void()> onAnimationEndedEvent, die;
  std::function<void(bool)> onHandAttackEvent, onThrowAttackEvent, onSlideWallAttackEvent, onSpawnWallAttackEvent;

  MB12_Animations();
  void OnAnimationEndedEvent();
  void OnDie();
  void AttackHandLeft();
  void AttackHandRight();
  void AttackThrowLeft();
  void AttackThrowRight();
  void AttackSpawnWallLeft();
  void AttackSpawnWallRight();
  void AttackSlideWallLeft();
  void AttackSlideWallRight();
};
