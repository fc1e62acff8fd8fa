#include "engine/runtime/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, EachFrameIsDueOnePeriodAfterThePreviousAndALateOneCountsAgainFromItself) {
  // A 50 frames per second target: a frame is due every 20 ms.
  struct Frame {
    std::chrono::milliseconds endsAt;  // since the first frame ended
    int framesPerSecond;
    std::chrono::milliseconds wait;
  };
  const Frame frames[] = {
      {0ms, 50, 20ms},    // the first frame ended: the next is due a period later
      {25ms, 50, 15ms},   // took 5 ms after its wait: due at 40 ms
      {70ms, 50, 0ms},    // late (due at 60 ms): no wait, and the count starts again at 70 ms
      {75ms, 50, 15ms},   // due at 90 ms
      {95ms, 0, 0ms},     // no target: no wait
      {96ms, 100, 10ms},  // a new target counts from its first frame
  };
  FramePacer pacer;
  const FramePacer::Clock::time_point start{};
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.endsAt.count());
    EXPECT_EQ(pacer.WaitAfterFrame(start + f.endsAt, f.framesPerSecond), f.wait);
  }
}

}  // namespace
}  // namespace engine
