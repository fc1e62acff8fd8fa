#pragma once
// Forwards a click to a callback given in code; its OnClick is what the button's click calls.
#include <functional>

#include "engine/core/Component.h"

class ButtonAction : public engine::Component {
 public:
  std::function<void()> onClick;

  void OnClick() {
    if (onClick) onClick();
  }
};
