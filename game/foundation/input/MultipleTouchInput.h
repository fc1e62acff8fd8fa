#pragma once
// Per-finger button routing: a finger that goes down on a UI collider presses that control,
// and the same finger holds and releases it, whatever other fingers do. Only controls of
// TouchType Multiple are called this way.
#include <map>

#include "engine/core/Component.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/foundation/input/Finger.h"
#include "game/foundation/input/TouchPoints.h"

namespace Qel::Gestures {

class MultipleTouchInput : public engine::Component {
 public:
  // Cameras outside, touches inside: a held finger's control hears OnButton once per camera.
  void InputMobile(const CameraList& cameras, engine::LayerMask mask);

  // The fingers that went down on a collider and have not ended, by platform finger id.
  const std::map<int, Finger>& fingerLookups() const { return fingerLookups_; }

 private:
  bool AnyFingerHolds(const engine::GameObject* object) const;

  std::map<int, Finger> fingerLookups_;
};

}  // namespace Qel::Gestures
