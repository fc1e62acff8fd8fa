/*
 * Turns a target rate into a wait by carrying one due time from call to call, so a small overrun
 * shortens the next wait instead of adding up.
 */
#include "engine/runtime/FramePacer.h"

namespace engine {

FramePacer::Clock::duration FramePacer::WaitAfterFrame(Clock::time_point now, int framesPerSecond) {
  if (framesPerSecond <= 0) {
    // Forgotten, so that a later target counts from its own first frame.
    due_.reset();
    return Clock::duration::zero();
  }
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
  due_ = (due_ ? *due_ : now) + period;
  if (*due_ <= now) {  // late: the next period counts from now
    due_ = now;
    return Clock::duration::zero();
  }
  return *due_ - now;
}

}  // namespace engine
