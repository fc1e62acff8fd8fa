#pragma once
// The clip events of mini-boss 1's body, called by name from its clips: each raises the
// callback its director filled, or does nothing.
#include <functional>

#include "engine/core/Component.h"

class MiniBoss1_Events : public engine::Component {
 public:
  std::function<void()> onAttack1Ended, onAttack2Ended;

  ~MiniBoss1_Events() override;
  void OnAttack1Ended();
  void OnAttack2Ended();
};
