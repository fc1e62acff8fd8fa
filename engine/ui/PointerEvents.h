#pragma once
// Turns the primary pointer of each frame into the pointer callbacks. The object under the
// pointer is the last active one, in hierarchy order, whose RectTransform's rectangle on the
// screen holds the pointer; its handlers are those of the nearest object, from it up to its
// root, that has any. Each frame, in order: leaving and entering when that object changed,
// then a press of the primary button, then its release (to the object it went down on).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class World;
struct PointerEventData;

class PointerEvents {
 public:
  // The world's pointer events, made on first use.
  static PointerEvents& Of(World& world);

  // Called by the frame loop once the frame's input is read.
  void Dispatch(World& world);

 private:
  Ref<GameObject> hovered_;  // the object under the pointer last frame
  Ref<GameObject> pressed_;  // the handler's object the held press went down on
};

}  // namespace engine
