/*
 * Keeps one finger as the steering finger across frames and reports it on the event bus.
 * InputMobile either searches for a finger when `fingerId_` is -1 or refreshes the stored touch,
 * measures other fingers against it and posts the move or release. Each of its paths posts exactly
 * one OnHold, after any touch event. InputEditor runs the same press, move and release from the
 * mouse and shares `touching_`.
 */
#include "game/foundation/input/PlayerInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/input/IntAndFloat.h"

namespace Qel::Gestures {

using engine::TouchPhase;

void PlayerInput::InputMobile(const CameraList& cameras, engine::LayerMask mask) {
  // Cleared each frame, so a second finger is reported only in the frame that measured it.
  hasOtherTouch_ = false;
  dis2Touch_ = kNoOtherTouch;
  if (fingerId_ == -1) {
    GetPlayerTouch(cameras, mask);
    PostHold(false, 0);
    return;
  }

  const int touchCount = engine::Input::touchCount();
  touching_ = false;
  for (int i = 0; i < touchCount; ++i) {
    engine::Touch touch = engine::Input::GetTouch(i);
    if (touch.fingerId == fingerId_) {
      touchPlayer_ = touch;
      touching_ = true;
    }
  }
  if (!touching_) {
    // The finger went without ending: no OnTouchUp, and another one may steer at once.
    fingerId_ = -1;
    GetPlayerTouch(cameras, mask);
    PostHold(false, 0);
    return;
  }

  // Has to follow the refresh of `touchPlayer_`, whose position is one end of each distance.
  MeasureOtherTouches(mask);
  if (touchPlayer_.phase == TouchPhase::Ended || touchPlayer_.phase == TouchPhase::Canceled) {
    // `cameraPlayer` must be set before a finger can steer, as it is dereferenced for every
    // position.
    PostTouch(EventID::OnTouchUp, WorldPoint(*cameraPlayer, touchPlayer_.position));
    PostHold(false, 0);
    touching_ = false;
    fingerId_ = -1;
    return;
  }
  PostTouch(EventID::OnTouchMove, WorldPoint(*cameraPlayer, touchPlayer_.position));
  PostHold(hasOtherTouch_, dis2Touch_);
}

void PlayerInput::MeasureOtherTouches(engine::LayerMask mask) {
  const int touchCount = engine::Input::touchCount();
  for (int i = 0; i < touchCount; ++i) {
    engine::Touch touch = engine::Input::GetTouch(i);
    if (touch.fingerId == fingerId_) continue;
    engine::Collider2D* hit = HitTest(*cameraUI, touch.position, mask);
    // Only a finger that lands this very frame on empty space counts.
    if (touch.phase != TouchPhase::Began || hit) continue;
    hasOtherTouch_ = true;
    // With steering at (0, 0), a finger at (3, 4) gives 5 and one at (0, 2) gives 2, so
    // `dis2Touch_` ends at 2. Starting from the largest float lets the first distance win.
    engine::Vector3 steering = WorldPoint(*cameraUI, touchPlayer_.position);
    engine::Vector3 other = WorldPoint(*cameraUI, touch.position);
    float tempDis = engine::Vector2::Distance(steering, other);
    dis2Touch_ = std::min(dis2Touch_, tempDis);
  }
}

void PlayerInput::GetPlayerTouch(const CameraList& cameras, engine::LayerMask mask) {
  const int touchCount = engine::Input::touchCount();
  for (int i = 0; i < touchCount; ++i) {
    engine::Touch touchCurrent = engine::Input::GetTouch(i);
    engine::Collider2D* col2d = nullptr;
    for (const engine::Ref<engine::Camera>& cameraView : cameras)
      if (cameraView) col2d = HitTest(*cameraView, touchCurrent.position, mask);
    if (col2d) continue;
    // `touching_` stays unset here; the next InputMobile sets it when it finds this id among the
    // touches.
    fingerId_ = touchCurrent.fingerId;
    PostTouch(EventID::OnTouchDown, WorldPoint(*cameraPlayer, touchCurrent.position));
    return;
  }
}

void PlayerInput::InputEditor(const CameraList& cameras, engine::LayerMask mask) {
  const engine::Vector2 mouse = engine::Input::mousePosition();
  if (touching_) {
    // The frame of the release posts a move first and then the up, both at the same point.
    PostTouch(EventID::OnTouchMove, WorldPoint(*cameraPlayer, mouse));
    if (engine::Input::GetMouseButtonUp(0)) {
      touching_ = false;
      PostTouch(EventID::OnTouchUp, WorldPoint(*cameraPlayer, mouse));
    }
    return;
  }
  for (const engine::Ref<engine::Camera>& cameraView : cameras) {
    // The button is tested as held, not as just pressed, so a drag that leaves a control starts
    // steering there. One camera without a hit is enough.
    if (!cameraView || !engine::Input::GetMouseButton(0) || HitTest(*cameraView, mouse, mask)) continue;
    touching_ = true;
    PostTouch(EventID::OnTouchDown, WorldPoint(*cameraPlayer, mouse));
    return;
  }
}

void PlayerInput::PostTouch(EventKey<engine::Vector3> eventId, engine::Vector3 worldPosition) {
  // Callers change their state whether or not this posts.
  if (engine::Input::touchCount() < 1) return;
  EventDispatcherExtension::PostEvent(*this, eventId, worldPosition);
}

void PlayerInput::PostHold(bool hasOther, float distance) {
  EventDispatcherExtension::PostEvent(*this, EventID::OnHold, IntAndFloat{hasOther ? 2 : 0, distance});
}

}  // namespace Qel::Gestures
