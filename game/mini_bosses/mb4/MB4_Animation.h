#pragma once
// The clip events of mini-boss 4's body, called by name from its clips: each raises the
// callback its director filled, or does nothing.
#include <functional>

#include "engine/core/Component.h"

class MB4_Animation : public engine::Component {
 public:
  std::function<void()> onStartTails, onEndTails, onStartAttack, onEndAttack;

  MB4_Animation();
  void OnStartTails();
  void OnEndTails();
  void OnStartAttack();
  void OnEndAttack();
};
