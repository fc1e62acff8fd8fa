/*
 * Polls the primary mouse button once per live camera and turns it into down, held and up calls on
 * one control. oldButton_ carries the pressed collider from call to call, so a drag off the
 * control keeps reporting to it, with the object now under the pointer as argument.
 */
#include "game/foundation/input/StandaloneInput.h"

#include "engine/input/Input.h"

namespace Qel::Gestures {
namespace {

IButton* MouseControl(engine::GameObject* object) {
  IButton* control = ControlOf(object);
  if (!control) return nullptr;
  // With a finger down a Multiple control yields nullptr here: the press is still tracked in
  // oldButton_, but the control is not called.
  if (control->GetTouchType() == TouchType::Single) return control;
  return engine::Input::touchCount() == 0 ? control : nullptr;
}

}  // namespace

void StandaloneInput::InputEditor(const CameraList& cameras, engine::LayerMask mask) {
  for (const engine::Ref<engine::Camera>& cameraView : cameras) {
    if (!cameraView) continue;
    const engine::Vector2 mouse = engine::Input::mousePosition();
    engine::Collider2D* col2d = HitTest(*cameraView, mouse, mask);
    const engine::Vector3 btnPos = WorldPoint(*cameraView, mouse);
    if (oldButton_) {
      IButton* control = MouseControl(&oldButton_->gameObject());
      if (engine::Input::GetMouseButton(0)) {
        if (control) control->OnButton(ObjectOf(col2d), btnPos);
      } else if (engine::Input::GetMouseButtonUp(0)) {
        // Cleared before the callback, so the press is already over while OnButtonUp runs; control
        // was looked up above.
        oldButton_ = nullptr;
        if (control) control->OnButtonUp(ObjectOf(col2d), btnPos);
      }
    } else if (engine::Input::GetMouseButtonDown(0) && col2d) {
      oldButton_ = col2d;
      if (IButton* control = MouseControl(&col2d->gameObject())) control->OnButtonDown(btnPos);
    }
  }
}

}  // namespace Qel::Gestures
