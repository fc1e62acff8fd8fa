#pragma once
// The steering finger: one finger among those that did not go down on a UI control. Its
// world position goes out on the event bus as OnTouchDown, OnTouchMove (every frame it is
// held) and OnTouchUp, and every frame ends with one OnHold telling whether a second finger
// has just touched empty space (IntAndFloat 2 with the smallest distance, else 0).
#include <limits>

#include "engine/core/Component.h"
#include "engine/input/Touch.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/foundation/events/EventID.h"
#include "game/foundation/input/TouchPoints.h"

namespace Qel::Gestures {

class PlayerInput : public engine::Component {
 public:
  static constexpr float kNoOtherTouch = std::numeric_limits<float>::max();  // 3.4028235e38

  engine::Ref<engine::Camera> cameraPlayer;  // turns the steering finger into world positions
  engine::Ref<engine::Camera> cameraUI;      // for the second-finger test

  // The touch variant, run by the gestures manager every frame.
  void PlayerFinger(const CameraList& cameras, engine::LayerMask mask) { InputMobile(cameras, mask); }
  void InputMobile(const CameraList& cameras, engine::LayerMask mask);
  // The mouse variant; its posts need a touch on the screen, so a mouse alone posts nothing.
  void InputEditor(const CameraList& cameras, engine::LayerMask mask);

  // The platform finger id of the steering finger; -1 when none steers.
  int fingerId() const { return fingerId_; }
  bool touching() const { return touching_; }
  bool hasOtherTouch() const { return hasOtherTouch_; }
  float dis2Touch() const { return dis2Touch_; }

 private:
  // Picks the first touch that is not over a UI collider (the last camera of the list decides).
  void GetPlayerTouch(const CameraList& cameras, engine::LayerMask mask);
  void MeasureOtherTouches(engine::LayerMask mask);
  // Posts OnTouchDown, OnTouchMove or OnTouchUp while a touch is on the screen.
  void PostTouch(EventKey<engine::Vector3> eventId, engine::Vector3 worldPosition);
  void PostHold(bool hasOther, float distance);

  int fingerId_ = -1;
  bool touching_ = false;
  engine::Touch touchPlayer_;
  bool hasOtherTouch_ = false;
  float dis2Touch_ = kNoOtherTouch;
};

}  // namespace Qel::Gestures
