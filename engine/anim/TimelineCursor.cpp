/*
 * Keeps one unbounded count of seconds played and derives the rest from it: the pose time by
 * clamping or wrapping, the passed events by testing each cycle's times against the window a step
 * covered.
 */
#include "engine/anim/TimelineCursor.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

float TimelineCursor::ClipTime(const Timeline& timeline) const {
  const double length = timeline.length;
  if (length <= 0) return 0;
  if (!timeline.loop) return static_cast<float>(std::min(elapsed_, length));
  return static_cast<float>(std::fmod(elapsed_, length));
}

void TimelineCursor::Advance(double delta, const Timeline& timeline, std::vector<TimelineMark>& passed) {
  const double from = elapsed_;
  const double to = elapsed_ + std::max(delta, 0.0);
  const bool includeFrom = fresh_;
  elapsed_ = to;
  fresh_ = false;
  const double length = timeline.length;
  if (length <= 0) return;

  // The window leaves out its start, which the step before already reported, except on the first
  // step after a Restart.
  auto inWindow = [&](double at) { return (includeFrom ? at >= from : at > from) && at <= to; };
  // A clip played once has a single cycle; a loop repeats it end to end.
  const double firstCycle = timeline.loop ? std::floor(from / length) : 0;
  // Landing on a loop's boundary includes the next cycle: reaching 0.5 in a 0.5 s loop reports the
  // end, then an event at 0.
  const double lastCycle = timeline.loop ? std::floor(to / length) : 0;
  for (double cycle = firstCycle; cycle <= lastCycle; ++cycle) {
    const double start = cycle * length;
    for (std::size_t i = 0; i < timeline.eventTimes.size(); ++i)
      if (inWindow(start + timeline.eventTimes[i])) passed.push_back({static_cast<int>(i)});
    if (inWindow(start + length)) passed.push_back({TimelineMark::kEnd});
  }
}

}  // namespace engine::anim
