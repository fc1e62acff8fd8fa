#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

int TimeState::BeginFrame(float unscaledDelta) {
  ++frameCount_;
  unscaledDeltaTime_ = unscaledDelta;
  unscaledTime_ += unscaledDelta;
  deltaTime_ = std::min(unscaledDelta * timeScale_, maximumDeltaTime_);
  time_ += deltaTime_;
  fixedAccumulator_ += deltaTime_;
  int steps = 0;
  // A small tolerance keeps 0.02 s steps from slipping a frame through float rounding.
  while (fixedAccumulator_ + 1e-7 >= fixedDeltaTime_) {
    fixedAccumulator_ -= fixedDeltaTime_;
    ++steps;
  }
  return steps;
}

void TimeState::BeginFixedStep() {
  fixedTime_ += fixedDeltaTime_;
  inFixedStep_ = true;
}

float RealFrameClock::NextDelta() {
  auto now = std::chrono::steady_clock::now();
  float delta = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return delta;
}

}  // namespace engine
