#pragma once
// Mouse button routing: the primary button pressed over a UI collider presses that control,
// which then hears OnButton while the button is held and OnButtonUp when it is released.
// Controls of TouchType Single are called this way, and Multiple ones only while no finger
// is on the screen (fingers drive those through the per-finger path).
#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/foundation/input/TouchPoints.h"

namespace Qel::Gestures {

class StandaloneInput : public engine::Component {
 public:
  void InputEditor(const CameraList& cameras, engine::LayerMask mask);

  // The collider the held press went down on, or nullptr.
  engine::Collider2D* oldButton() const { return oldButton_.get(); }

 private:
  engine::Ref<engine::Collider2D> oldButton_;
};

}  // namespace Qel::Gestures
