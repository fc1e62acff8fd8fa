#pragma once
// The window's event queue as input: mouse, fingers, keys and typed text become InputEvents for the
// next frame; closing the window, focus changes and minimising become notices.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputSource.h"

namespace engine {

class SdlInputSource final : public InputSource {
 public:
  // The game's screen size in pixels; a window point is scaled from the window to it.
  // Without one, screen pixels are the window's own.
  using ScreenSize = std::function<Vector2()>;

  explicit SdlInputSource(ScreenSize screenSize = {});
  ~SdlInputSource() override;
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  // Also tells the state whether the device has a touch screen.
  void Poll(int frame, InputState& state, std::vector<AppNotice>& notices) override;

 private:
  // Screen pixels (origin bottom left) of a point given as a fraction of the window's size.
  Vector2 ToScreen(std::uint32_t windowId, float fractionX, float fractionY) const;
  Vector2 MouseToScreen(std::uint32_t windowId, int x, int y) const;
  // Our finger id for SDL's: the smallest one not in use, like a phone's.
  int FingerFor(std::int64_t sdlFinger, bool pressing);
  void ForgetFinger(std::int64_t sdlFinger);

  ScreenSize screenSize_;
  std::vector<std::pair<std::int64_t, int>> fingers_;
  bool minimised_ = false;
};

}  // namespace engine
