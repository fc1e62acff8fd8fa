#pragma once
// The play position of a clip, shared by animator states and skeleton tracks: it moves on
// by frame deltas and reports, in time order, the events it passes and each end of the clip
// (every cycle of a looping clip, once for a clip played once).
#include <span>
#include <vector>

namespace engine::anim {

struct Timeline {
  float length = 0;  // seconds, above 0
  bool loop = false;
  std::span<const float> eventTimes;  // in time order, each within [0, length]
};

// One thing passed while advancing: an index into the event times, or the clip's end.
struct TimelineMark {
  static constexpr int kEnd = -1;
  int event = kEnd;
  bool isEnd() const { return event == kEnd; }
};

class TimelineCursor {
 public:
  // Starts again at `elapsed` seconds; events at exactly that time are still ahead.
  void Restart(double elapsed = 0) {
    elapsed_ = elapsed;
    fresh_ = true;
  }
  // Seconds played since the start, counting every loop.
  double elapsed() const { return elapsed_; }
  // Where in the clip the pose is sampled: wrapped for a loop, held at the end otherwise.
  float ClipTime(const Timeline& timeline) const;

  // Moves on by `delta` seconds (negative counts as 0) and appends what it passed.
  void Advance(double delta, const Timeline& timeline, std::vector<TimelineMark>& passed);

 private:
  double elapsed_ = 0;
  bool fresh_ = true;
};

}  // namespace engine::anim
