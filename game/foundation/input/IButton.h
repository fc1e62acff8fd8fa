#pragma once
// What a touchable world-space control offers the touch input. The input finds it as a
// component of the object whose 2D collider was pressed; an object without one is pressed
// and released silently.
#include "engine/core/Math.h"
#include "game/foundation/input/TouchType.h"

namespace engine {
class GameObject;
}

class IButton {
 public:
  virtual ~IButton() = default;

  virtual TouchType GetTouchType() const = 0;
  // The press began at this world position.
  virtual void OnButtonDown(engine::Vector3 position) = 0;
  // The press is held; `objectNow` is the object under the pointer now (nullptr when none).
  virtual void OnButton(engine::GameObject* objectNow, engine::Vector3 position) = 0;
  // The press ended; `objectNow` as above.
  virtual void OnButtonUp(engine::GameObject* objectNow, engine::Vector3 position) = 0;
};
