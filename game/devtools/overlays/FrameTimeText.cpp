/*
 * Turns the smoothed seconds into milliseconds and a rate, so that 0.002 reads "2.0 ms (500 fps)".
 */
#include "game/devtools/overlays/FrameTimeText.h"

#include "game/devtools/overlays/FixedText.h"

namespace devtools {

std::string SmoothedFrameTime::Text() const {
  const double seconds = deltaTime_;
  const double fps = seconds > 0 ? 1.0 / seconds : 0;
  return FixedText(seconds * 1000, 1) + " ms (" + FixedText(fps, 0) + " fps)";
}

}  // namespace devtools
