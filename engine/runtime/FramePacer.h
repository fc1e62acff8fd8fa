#pragma once
// Paces a window's frames to a target frame rate when the display's vertical sync does not:
// each frame is due one period after the previous one was due, and a frame that comes late
// starts the count again from its own moment instead of rushing the next ones.
#include <chrono>
#include <optional>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // How long the frame that ends at `now` waits before the next one begins, at
  // `framesPerSecond`; zero for a rate of 0 or less (no target).
  Clock::duration WaitAfterFrame(Clock::time_point now, int framesPerSecond);

 private:
  std::optional<Clock::time_point> due_;  // when the next frame may begin
};

}  // namespace engine
