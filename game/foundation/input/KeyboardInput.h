#pragma once
// The back key: posts OnEscape, which the board manager hands to the top board.
#include "engine/core/Component.h"

namespace Qel::Gestures {

class KeyboardInput : public engine::Component {
 public:
  // Posts OnEscape when the back key went down this frame.
  void CheckEscape();
  // Posts OnEscape at once.
  void Escape();
};

}  // namespace Qel::Gestures
