/*
 * Answers game code's input questions by forwarding each one to the InputState of the current
 * world, keeping no state of its own.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"

namespace engine::Input {
namespace {

// Looked up on every call, so the answers follow a change of current world; with no current world,
// World::Current() ends in NoWorld(), which does not return.
InputState& State() { return InputState::Of(World::Current()); }

}  // namespace

int touchCount() { return State().touchCount(); }
Touch GetTouch(int index) { return State().GetTouch(index); }
Vector3 mousePosition() { return State().mousePosition(); }
bool GetMouseButton(int button) { return State().GetMouseButton(button); }
bool GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
bool GetKey(KeyCode key) { return State().GetKey(key); }
bool GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
bool touchSupported() { return State().settings.touchSupported; }
bool multiTouchEnabled() { return State().settings.multiTouchEnabled; }
void SetMultiTouchEnabled(bool enabled) { State().settings.multiTouchEnabled = enabled; }

}  // namespace engine::Input
