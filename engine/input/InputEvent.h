#pragma once
// One report of the platform between two frames: a finger, the mouse or a key changed.
// Sources (the window's event pump, an input script, a test) push these into InputState,
// which turns them into the next frame's touches, buttons, keys and typed text.
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputEvent {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    MouseMove,
    MouseDown,
    MouseUp,
    KeyDown,
    KeyUp,
    Text
  };

  Kind kind = Kind::FingerDown;
  int id = 0;  // the finger id, or the mouse button (0 primary, 1 secondary, 2 middle)
  KeyCode key = KeyCode::None;
  std::optional<Vector2> position;  // screen pixels, origin at the bottom left
  std::string text;                 // Text: the characters typed, UTF-8

  static InputEvent FingerDown(int finger, Vector2 at) { return {Kind::FingerDown, finger, KeyCode::None, at}; }
  static InputEvent FingerMove(int finger, Vector2 to) { return {Kind::FingerMove, finger, KeyCode::None, to}; }
  static InputEvent FingerUp(int finger) { return {Kind::FingerUp, finger, KeyCode::None, {}}; }
  static InputEvent FingerUp(int finger, Vector2 at) { return {Kind::FingerUp, finger, KeyCode::None, at}; }
  static InputEvent FingerCancel(int finger) { return {Kind::FingerCancel, finger, KeyCode::None, {}}; }
  static InputEvent MouseMove(Vector2 to) { return {Kind::MouseMove, 0, KeyCode::None, to}; }
  static InputEvent MouseDown(int button) { return {Kind::MouseDown, button, KeyCode::None, {}}; }
  static InputEvent MouseUp(int button) { return {Kind::MouseUp, button, KeyCode::None, {}}; }
  static InputEvent KeyDown(KeyCode k) { return {Kind::KeyDown, 0, k, {}}; }
  static InputEvent KeyUp(KeyCode k) { return {Kind::KeyUp, 0, k, {}}; }
  static InputEvent Text(std::string typed) { return {Kind::Text, 0, KeyCode::None, {}, std::move(typed)}; }
};

}  // namespace engine
