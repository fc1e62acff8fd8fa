#pragma once
// What a component hears of the primary pointer (the mouse, or the first finger on a touch
// screen) over the screen-space rectangle of its object (RectTransform): a component that
// also derives from PointerHandler overrides the calls it needs.
//
//   class Knob : public engine::Component, public engine::PointerHandler {
//     void OnPointerDown(const engine::PointerEventData& data) override { ... }
//   };
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  Vector2 position;                    // screen pixels, origin at the bottom left
  GameObject* pointerEnter = nullptr;  // the object whose rectangle is under the pointer (on
                                       // leaving: the one left); nullptr over none
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  // To the object the press went down on, wherever the pointer is now.
  virtual void OnPointerUp(const PointerEventData&) {}
};

}  // namespace engine
