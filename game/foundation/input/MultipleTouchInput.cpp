/*
 * Follows each finger from the collider it landed on until it ends, using a table from finger id
 * to pressed object. InputMobile first serves fingers already in the table and only then considers
 * new presses, repeating this for each camera. The table outlives the frame, so a control keeps
 * its finger even when that finger slides elsewhere.
 */
#include "game/foundation/input/MultipleTouchInput.h"

#include "engine/input/Input.h"

namespace Qel::Gestures {
namespace {

using engine::TouchPhase;

// The per-finger path drives Multiple controls only.
IButton* PerFingerControl(engine::GameObject* object) {
  IButton* control = ControlOf(object);
  return control && control->GetTouchType() == TouchType::Multiple ? control : nullptr;
}

}  // namespace

void MultipleTouchInput::InputMobile(const CameraList& cameras, engine::LayerMask mask) {
  const int touchCount = engine::Input::touchCount();
  for (const engine::Ref<engine::Camera>& cameraView : cameras) {
    if (!cameraView) continue;
    for (int i = 0; i < touchCount; ++i) {
      engine::Touch touchCurrent = engine::Input::GetTouch(i);
      engine::GameObject* under = ObjectOf(HitTest(*cameraView, touchCurrent.position, mask));
      engine::Vector3 btnPos = WorldPoint(*cameraView, touchCurrent.position);

      // Looked up before the phase test for new presses, so a touch that one camera has just
      // entered is not pressed again through the next.
      if (auto held = fingerLookups_.find(touchCurrent.fingerId); held != fingerLookups_.end()) {
        IButton* control = PerFingerControl(held->second.fingerObject.get());
        if (touchCurrent.phase == TouchPhase::Moved || touchCurrent.phase == TouchPhase::Stationary) {
          if (control) control->OnButton(under, btnPos);
        } else if (touchCurrent.phase == TouchPhase::Ended || touchCurrent.phase == TouchPhase::Canceled) {
          // Removed before the control is called, and `control` was read beforehand because
          // erasing invalidates `held`. Later cameras then no longer find the finger, which keeps
          // OnButtonUp to one call.
          fingerLookups_.erase(held);
          if (control) control->OnButtonUp(under, btnPos);
        }
        continue;
      }
      if (touchCurrent.phase != TouchPhase::Began || !under) continue;
      // A second finger on a control that a finger already holds ends this frame's routing.
      if (AnyFingerHolds(under)) return;
      fingerLookups_.emplace(touchCurrent.fingerId, Finger(under, cameraView.get()));
      if (IButton* control = PerFingerControl(under)) control->OnButtonDown(btnPos);
    }
  }
}

bool MultipleTouchInput::AnyFingerHolds(const engine::GameObject* object) const {
  for (const auto& [id, finger] : fingerLookups_)
    if (finger.fingerObject == object) return true;
  return false;
}

}  // namespace Qel::Gestures
