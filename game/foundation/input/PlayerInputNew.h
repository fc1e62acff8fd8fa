#pragma once
// The pointer variant of the steering input, for a mouse in a window: a press on its
// interface rectangle posts OnTouchDown, every frame while held OnTouchMove, and the release
// or leaving the rectangle OnTouchUp, with the pointer's world position. It posts only while
// no finger is on the screen, so the touch steering (PlayerInput) never hears it twice.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/PointerHandler.h"
#include "game/foundation/events/EventID.h"

namespace Qel::Gestures {

class PlayerInputNew : public engine::Component, public engine::PointerHandler {
 public:
  engine::Ref<engine::Camera> cam;  // turns pointer positions into world points
  // A press takes the plane of the rectangle under the pointer as the one positions lie on.
  bool dragOnSurfaces = true;

  void Update() override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override { Release(data); }
  void OnPointerExit(const engine::PointerEventData& data) override { Release(data); }

  bool touching() const { return touching_; }
  engine::RectTransform* draggingPlane() const { return m_DraggingPlane.get(); }

 private:
  enum class PointerState { Down, Up };

  void Release(const engine::PointerEventData& data);
  // Posts the state's event with the pointer projected onto the dragging plane; nothing
  // without a plane or when the pointer's ray misses it.
  void SetDraggedPosition(const engine::PointerEventData& data, PointerState state);
  void PostTouch(EventKey<engine::Vector3> eventId, engine::Vector3 worldPosition);

  engine::Ref<engine::RectTransform> m_DraggingPlane;
  bool touching_ = false;
};

}  // namespace Qel::Gestures
