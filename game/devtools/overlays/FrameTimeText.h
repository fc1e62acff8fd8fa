#pragma once
// The overlays' frame time: smoothed from the unscaled frame delta (a tenth of the difference
// each frame), shown as "16.7 ms (60 fps)".
#include <string>

namespace devtools {

class SmoothedFrameTime {
 public:
  void Add(float unscaledDelta) { deltaTime_ += (unscaledDelta - deltaTime_) * 0.1f; }
  float deltaTime() const { return deltaTime_; }
  // "{0:0.0} ms ({1:0.} fps)"; 0 fps before any frame time was seen.
  std::string Text() const;

 private:
  float deltaTime_ = 0;
};

}  // namespace devtools
