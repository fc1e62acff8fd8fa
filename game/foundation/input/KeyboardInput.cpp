/*
 * Turns a press of the Escape key into one OnEscape post without payload; Escape() sends the same
 * post without a key.
 */
#include "game/foundation/input/KeyboardInput.h"

#include "engine/input/Input.h"
#include "game/foundation/events/EventDispatcherExtension.h"

namespace Qel::Gestures {

void KeyboardInput::CheckEscape() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Escape();
}

void KeyboardInput::Escape() { EventDispatcherExtension::PostEvent(*this, EventID::OnEscape); }

}  // namespace Qel::Gestures
