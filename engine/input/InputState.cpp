/*
 * Turns the events that sources push between frames into the touches, buttons, keys and text that
 * one frame reads. Push queues each event, along with mirrored ones that let a finger act as the
 * mouse or the mouse as a finger; BeginFrame clears the last frame's edges and then applies the
 * queue. Two views run side by side: fingersDown_, pointerFinger_ and mouseHeld_ follow events as
 * they arrive, while touches_, mouseButtons_ and keys_ follow the queue as it is applied. They can
 * differ while an edge is held back for a later frame.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// What an event changes: one finger, one mouse button, one key, or the mouse position.
struct Channel {
  enum Group { Finger, MouseButton, Key, MousePosition } group;
  int id;
  bool operator==(const Channel&) const = default;
};

// The id keeps channels of one group apart: fingers 0 and 1 can both go down in the same frame,
// while a down and an up of finger 0 cannot share one.
Channel ChannelOf(const InputEvent& e) {
  switch (e.kind) {
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp:
    case Kind::FingerCancel: return {Channel::Finger, e.id};
    case Kind::MouseDown:
    case Kind::MouseUp: return {Channel::MouseButton, e.id};
    case Kind::KeyDown:
    case Kind::KeyUp: return {Channel::Key, static_cast<int>(e.key)};
    case Kind::Text:  // waits with a held-back Backspace, so typing keeps its order
      return {Channel::Key, static_cast<int>(KeyCode::Backspace)};
    case Kind::MouseMove: break;
  }
  return {Channel::MousePosition, 0};
}

// Moves and text do not use up a channel's one change per frame, so several can apply in a frame
// unless their channel is already blocked.
bool IsEdge(Kind kind) { return kind != Kind::FingerMove && kind != Kind::MouseMove && kind != Kind::Text; }

bool IsFinished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

bool Contains(const auto& list, const auto& item) { return std::find(list.begin(), list.end(), item) != list.end(); }

}  // namespace

InputState& InputState::Of(World& world) {
  if (auto* state = world.services().Find<InputState>()) return *state;
  return world.services().Set(std::make_unique<InputState>());
}

// A button outside 0 to 2 reads as untouched instead of indexing past the array.
const InputState::Edges& InputState::MouseEdges(int button) const {
  static const Edges kNone;
  return button >= 0 && button < kMouseButtons ? mouseButtons_[button] : kNone;
}

// Only the reading is masked. keys_ goes on recording, so a typing key still held when the field
// stops wanting text reads as held again.
const InputState::Edges& InputState::KeyEdges(KeyCode key) const {
  static const Edges kNone;
  return textInputWanted && TypesText(key) ? kNone : keys_[Index(key)];
}

// ---------------------------------------------------------------- feeding

void InputState::Push(const InputEvent& event) {
  switch (event.kind) {
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp:
    case Kind::FingerCancel: PushFinger(event); break;
    case Kind::MouseMove:
    case Kind::MouseDown:
    case Kind::MouseUp: PushMouse(event); break;
    case Kind::KeyDown:
    case Kind::KeyUp:
    case Kind::Text: pending_.push_back(event); break;
  }
}

void InputState::PushFinger(const InputEvent& event) {
  const int finger = event.id;
  const bool known = Contains(fingersDown_, finger);
  if (event.kind == Kind::FingerDown) {
    // A finger turned away here never enters fingersDown_, so its later moves and its lift are
    // dropped as unknown too.
    if (!known && !settings.multiTouchEnabled && !fingersDown_.empty()) return;
    if (!known) fingersDown_.push_back(finger);
  } else if (!known) {
    return;  // a finger that never went down, or one ignored without multi-touch
  }
  pending_.push_back(event);

  // On a touch screen the primary pointer follows the first finger.
  if (settings.touchSupported && event.kind == Kind::FingerDown && pointerFinger_ < 0) {
    pointerFinger_ = finger;
    // Queued ahead of the press, so the pointer is already at the finger when button 0 goes down.
    if (event.position) pending_.push_back(InputEvent::MouseMove(*event.position));
    pending_.push_back(InputEvent::MouseDown(0));
  } else if (finger == pointerFinger_ && event.kind != Kind::FingerDown) {
    if (event.position) pending_.push_back(InputEvent::MouseMove(*event.position));
    if (event.kind != Kind::FingerMove) {
      pending_.push_back(InputEvent::MouseUp(0));
      // Another finger that is still down does not inherit the pointer by moving; the pointer
      // stays free until a FingerDown claims it.
      pointerFinger_ = -1;
    }
  }
  if (event.kind == Kind::FingerUp || event.kind == Kind::FingerCancel) std::erase(fingersDown_, finger);
}

void InputState::PushMouse(const InputEvent& event) {
  pending_.push_back(event);
  if (event.kind == Kind::MouseMove && event.position) reportedMousePosition_ = *event.position;
  // With touch the mirroring runs from finger to mouse, in PushFinger. Returning here keeps the
  // two directions from feeding each other.
  if (settings.touchSupported) return;

  // Without a touch screen the primary button acts as a finger.
  if (event.kind == Kind::MouseMove && mouseHeld_) {
    PushFinger(InputEvent::FingerMove(kMouseFinger, reportedMousePosition_));
  } else if (event.kind == Kind::MouseDown && event.id == 0 && !mouseHeld_) {
    mouseHeld_ = true;
    PushFinger(InputEvent::FingerDown(kMouseFinger, reportedMousePosition_));
  } else if (event.kind == Kind::MouseUp && event.id == 0 && mouseHeld_) {
    mouseHeld_ = false;
    PushFinger(InputEvent::FingerUp(kMouseFinger, reportedMousePosition_));
  }
}

// ---------------------------------------------------------------- the frame

void InputState::BeginFrame() {
  // Fingers that lifted last frame are gone; the others stay put until a report moves them.
  std::erase_if(touches_, [](const TrackedTouch& t) { return IsFinished(t.touch.phase); });
  for (TrackedTouch& t : touches_) t.touch.phase = TouchPhase::Stationary;
  for (Edges& e : mouseButtons_) e.down = e.up = false;
  for (Edges& e : keys_) e.down = e.up = false;
  inputString_.clear();

  // Must come after the clearing above, which would wipe the new edges. A finger id reused after a
  // lift also needs its ended touch gone, or its FingerDown would count as a move.
  ApplyPending();

  for (TrackedTouch& t : touches_) {
    Touch& touch = t.touch;
    // A finger that goes down at (10,10) and moves to (15,10) before the same frame shows Began at
    // (15,10) with no delta. The next frame then measures from (15,10).
    touch.deltaPosition = touch.phase == TouchPhase::Began ? Vector2{} : touch.position - t.lastFramePosition;
    if (touch.phase == TouchPhase::Stationary && touch.deltaPosition != Vector2{}) touch.phase = TouchPhase::Moved;
    t.lastFramePosition = touch.position;
  }
}

// For KeyDown, KeyUp, KeyDown of one key, the first frame applies the press and holds back the
// other two. The second applies the release and holds back the last press, which the third
// applies.
void InputState::ApplyPending() {
  std::vector<InputEvent> heldBack;
  std::vector<Channel> changed, blocked;
  for (const InputEvent& event : pending_) {
    Channel channel = ChannelOf(event);
    if (channel.group != Channel::MousePosition) {
      // A second edge, and whatever follows it on that channel, waits for the next frame.
      bool wait = Contains(blocked, channel);
      if (!wait && IsEdge(event.kind)) {
        wait = Contains(changed, channel);
        if (wait) blocked.push_back(channel);
        else changed.push_back(channel);
      }
      if (wait) {
        heldBack.push_back(event);
        continue;
      }
    }
    Apply(event);
  }
  // Held-back events keep their order and stand ahead of whatever is pushed for the next frame.
  pending_ = std::move(heldBack);
}

InputState::TrackedTouch* InputState::FindTouch(int finger) {
  auto it =
      std::find_if(touches_.begin(), touches_.end(), [&](const TrackedTouch& t) { return t.touch.fingerId == finger; });
  return it == touches_.end() ? nullptr : &*it;
}

void InputState::Apply(const InputEvent& event) {
  // Acting only on a real change of held means a repeated press or release report raises no new
  // edge.
  auto press = [](Edges& e) {
    if (!e.held) e.held = e.down = true;
  };
  auto release = [](Edges& e) {
    if (e.held) {
      e.held = false;
      e.up = true;
    }
  };
  TrackedTouch* tracked = nullptr;
  switch (event.kind) {
    case Kind::FingerDown:
      if ((tracked = FindTouch(event.id))) {
        tracked->touch.position = event.position.value_or(tracked->touch.position);  // already down: a move
      } else {
        Vector2 at = event.position.value_or(Vector2{});
        touches_.push_back({Touch{event.id, at, {}, TouchPhase::Began}, at});
      }
      break;
    case Kind::FingerMove:
    case Kind::FingerUp:
    case Kind::FingerCancel:
      if (!(tracked = FindTouch(event.id))) break;
      if (event.position) tracked->touch.position = *event.position;
      if (event.kind == Kind::FingerUp) tracked->touch.phase = TouchPhase::Ended;
      if (event.kind == Kind::FingerCancel) tracked->touch.phase = TouchPhase::Canceled;
      break;
    case Kind::MouseMove:
      if (event.position) mousePosition_ = *event.position;
      break;
    case Kind::MouseDown:
    case Kind::MouseUp:
      if (event.id < 0 || event.id >= kMouseButtons) break;
      if (event.kind == Kind::MouseDown) press(mouseButtons_[event.id]);
      else release(mouseButtons_[event.id]);
      break;
    case Kind::KeyDown:
      // Tested before press() sets held, so a repeated KeyDown adds no second "\b".
      if (event.key == KeyCode::Backspace && !keys_[Index(event.key)].held) inputString_ += '\b';
      press(keys_[Index(event.key)]);
      break;
    case Kind::KeyUp: release(keys_[Index(event.key)]); break;
    // The bytes are compared as unsigned because those of a multi-byte UTF-8 character are 0x80 or
    // more, which a signed char would hold as negative and the test would drop.
    case Kind::Text:
      // Only printable characters: control characters would read as presses.
      for (char c : event.text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) inputString_ += c;
      break;
  }
}

}  // namespace engine
