/*
 * Drains SDL's event queue once per Poll and translates it: input becomes InputEvents pushed into
 * InputState, and window events become AppNotices. Positions pass through ToScreen, which turns
 * fractions of the window into screen pixels with the origin at the bottom left. The source keeps
 * two things between polls: which small finger id stands for which SDL finger, and whether the
 * window is minimised.
 */
#include "engine/input/sdl/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

// SDL's digit codes are consecutive, and Alpha0 to Alpha9 must stay so too: SDLK_7 is 7 past
// SDLK_0 and lands on Alpha7. A key without a match gives None, which Poll drops.
KeyCode KeyOf(SDL_Keycode key) {
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_e: return KeyCode::E;
    case SDLK_q: return KeyCode::Q;
    case SDLK_w: return KeyCode::W;
    default: return KeyCode::None;
  }
}

// SDL's left, right and middle buttons are our 0, 1 and 2; -1 for the others.
int ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

// A failed start is logged, not thrown, so the object exists either way.
SdlInputSource::SdlInputSource(ScreenSize screenSize) : screenSize_(std::move(screenSize)) {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
    Log::Error(std::string("input: SDL events unavailable: ") + SDL_GetError());
}

// SDL counts the starts of a subsystem, so events stay up while something else, such as video,
// still uses them.
SdlInputSource::~SdlInputSource() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

// SDL measures y down from the top, hence the flip: a fraction of 0.25 on a screen 800 high gives
// 0.75 * 800 = 600. With neither a screenSize_ callback nor a known window the size is zero, and
// so is the result.
Vector2 SdlInputSource::ToScreen(std::uint32_t windowId, float fractionX, float fractionY) const {
  Vector2 size;
  if (screenSize_) {
    size = screenSize_();
  } else if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    size = {static_cast<float>(w), static_cast<float>(h)};
  }
  return {fractionX * size.x, (1.f - fractionY) * size.y};
}

// SDL gives the mouse in window units, which may differ from the screen size in use, so it goes
// through a fraction: x 200 in a window 400 wide is 0.5, or 400 on a screen 800 wide. The max
// keeps a window of zero size from dividing by zero.
Vector2 SdlInputSource::MouseToScreen(std::uint32_t windowId, int x, int y) const {
  int w = 1, h = 1;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
  return ToScreen(windowId, static_cast<float>(x) / std::max(w, 1), static_cast<float>(y) / std::max(h, 1));
}

// Returns -1 for a finger that is not known and is not pressing, so a stray move or lift creates
// no entry.
int SdlInputSource::FingerFor(std::int64_t sdlFinger, bool pressing) {
  for (const auto& [sdl, ours] : fingers_)
    if (sdl == sdlFinger) return ours;
  if (!pressing) return -1;
  // Takes the lowest free id: with 0 and 1 down, lifting 0 lets the next finger become 0 again.
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
  fingers_.emplace_back(sdlFinger, id);
  return id;
}

void SdlInputSource::ForgetFinger(std::int64_t sdlFinger) {
  std::erase_if(fingers_, [&](const auto& f) { return f.first == sdlFinger; });
}

// touchSupported is set before the events are read because Push looks at it to choose the
// direction of mirroring.
void SdlInputSource::Poll(int /*frame*/, InputState& state, std::vector<AppNotice>& notices) {
  // Touch devices are known once the window's video system is up.
  state.settings.touchSupported = SDL_GetNumTouchDevices() > 0;
  // Text entry (and a phone's keyboard) is on only while a field wants it.
  if (SDL_IsTextInputActive() != (state.textInputWanted ? SDL_TRUE : SDL_FALSE)) {
    if (state.textInputWanted) SDL_StartTextInput();
    else SDL_StopTextInput();
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: notices.push_back(AppNotice::Quit); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: notices.push_back(AppNotice::Quit); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: notices.push_back(AppNotice::FocusGained); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: notices.push_back(AppNotice::FocusLost); break;
          case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            notices.push_back(AppNotice::Paused);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            // SDL also reports a restore when a maximised window returns to its normal size; the
            // flag lets Resumed follow only a Paused.
            if (minimised_) notices.push_back(AppNotice::Resumed);
            minimised_ = false;
            break;
          default: break;
        }
        break;
      // Mouse events that SDL makes up from touches are skipped: the fingers come on their own.
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          state.Push(InputEvent::MouseMove(MouseToScreen(e.motion.windowID, e.motion.x, e.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int button = ButtonOf(e.button.button);
        if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
        // The position goes first, so a click lands where it happened even without a motion event
        // before it, and a finger mirrored from the mouse starts there.
        state.Push(InputEvent::MouseMove(MouseToScreen(e.button.windowID, e.button.x, e.button.y)));
        state.Push(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(button) : InputEvent::MouseUp(button));
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // made up from the mouse
        int finger = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        // Skips moves and lifts of a finger whose press never came through here.
        if (finger < 0) break;
        Vector2 at = ToScreen(e.tfinger.windowID, e.tfinger.x, e.tfinger.y);
        if (e.type == SDL_FINGERDOWN) state.Push(InputEvent::FingerDown(finger, at));
        if (e.type == SDL_FINGERMOTION) state.Push(InputEvent::FingerMove(finger, at));
        if (e.type == SDL_FINGERUP) {
          state.Push(InputEvent::FingerUp(finger, at));
          // Forgotten only after the lift is pushed. If a new finger takes the same id within this
          // poll, InputState holds its press back until the frame after the lift.
          ForgetFinger(e.tfinger.fingerId);
        }
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        KeyCode key = KeyOf(e.key.keysym.sym);
        // SDL's auto-repeat is dropped, so a held key sends one KeyDown.
        if (key == KeyCode::None || e.key.repeat) break;
        state.Push(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
        break;
      }
      // Text comes apart from the key event: typing "e" can push both KeyDown(E) and this text,
      // and InputState hides the key while a field wants text.
      case SDL_TEXTINPUT: state.Push(InputEvent::Text(e.text.text)); break;
      default: break;
    }
  }
}

}  // namespace engine
