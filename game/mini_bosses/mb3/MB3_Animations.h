#pragma once
// The clip events of mini-boss 3's body; its director fills neither, so both do nothing.
#include <functional>

#include "engine/core/Component.h"

class MB3_Animations : public engine::Component {
 public:
  std::function<void()> onAttack1Ended, onAttack2Ended;

  ~MB3_Animations() override;
  void OnAttack1Ended();
  void OnAttack2Ended();
};
