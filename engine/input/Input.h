#pragma once
// What game code reads of the current frame's input, on the current world.
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine::Input {

int touchCount();
// The touch at `index` in the order the fingers went down (0 .. touchCount() - 1).
Touch GetTouch(int index);
// The primary pointer in screen pixels, origin at the bottom left.
Vector3 mousePosition();
// Buttons: 0 primary, 1 secondary, 2 middle. Down and up are true in one frame each.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool touchSupported();
bool multiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

}  // namespace engine::Input
