#pragma once
// The input of the current frame: touches with their phases, the mouse and its buttons, keys.
//
// Sources push InputEvents between frames; BeginFrame, at the very start of a frame, turns
// them into the state that every component reads during that frame. Phases Moved and
// Stationary follow from whether a finger's position changed since the previous frame.
// A finger, button or key changes edge at most once per frame: when it goes down and up
// between two frames, the release waits for the next frame, so both edges are seen.
// Typed text is kept in the order it came with the Backspace presses: a press reads "\b".
// While a text field wants typed text, the keys that type (TypesText) read as untouched: what
// the player types into the field is not also a command for the game.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class World;

struct InputSettings {
  // The device has a touch screen. Without one, the mouse's primary button acts as finger 0;
  // with one, the primary pointer (mouse position and button 0) follows the first finger.
  bool touchSupported = true;
  // When off, one finger is tracked at a time; others are ignored until they lift.
  bool multiTouchEnabled = true;
};

class InputState {
 public:
  static constexpr int kMouseButtons = 3;
  static constexpr int kMouseFinger = 0;  // the finger id the mouse acts as without touch

  // The world's input state, made on first use.
  static InputState& Of(World& world);

  InputSettings settings;

  // ---- fed by the platform's sources and by test harnesses, between frames ----
  void Push(const InputEvent& event);
  void BeginFrame();

  // ---- read during a frame ----
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // In the order the fingers went down. An index outside 0..touchCount()-1 throws.
  const Touch& GetTouch(int index) const { return touches_.at(index).touch; }
  Vector3 mousePosition() const { return mousePosition_; }
  bool GetMouseButton(int button) const { return MouseEdges(button).held; }
  bool GetMouseButtonDown(int button) const { return MouseEdges(button).down; }
  bool GetMouseButtonUp(int button) const { return MouseEdges(button).up; }
  bool GetKey(KeyCode key) const { return KeyEdges(key).held; }
  bool GetKeyDown(KeyCode key) const { return KeyEdges(key).down; }
  bool GetKeyUp(KeyCode key) const { return KeyEdges(key).up; }
  // The characters typed for this frame (UTF-8), with "\b" where Backspace went down.
  const std::string& inputString() const { return inputString_; }
  // Takes back this frame's press of `key`, so later readers see it held but not pressed.
  void ConsumeKeyDown(KeyCode key) { keys_[Index(key)].down = false; }

  // Whether a text field wants typed text; the window's source turns its text entry on and off.
  bool textInputWanted = false;

 private:
  struct TrackedTouch {
    Touch touch;
    Vector2 lastFramePosition;
  };
  struct Edges {
    bool held = false, down = false, up = false;
  };

  static int Index(KeyCode key) { return static_cast<int>(key); }
  const Edges& MouseEdges(int button) const;
  const Edges& KeyEdges(KeyCode key) const;
  void PushFinger(const InputEvent& event);
  void PushMouse(const InputEvent& event);
  void ApplyPending();
  void Apply(const InputEvent& event);
  TrackedTouch* FindTouch(int finger);

  // What the sources reported since the last frame (and edges held back from it).
  std::vector<InputEvent> pending_;
  // The sources' view, kept as events arrive: fingers down, the finger that drives the
  // primary pointer, and the mouse as the mirror rules need it.
  std::vector<int> fingersDown_;
  int pointerFinger_ = -1;
  bool mouseHeld_ = false;
  Vector2 reportedMousePosition_;

  // This frame's state.
  std::vector<TrackedTouch> touches_;
  Vector3 mousePosition_;
  std::array<Edges, kMouseButtons> mouseButtons_{};
  std::array<Edges, kKeyCodeCount> keys_{};
  std::string inputString_;
};

}  // namespace engine
