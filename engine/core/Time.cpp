/*
 * Advances the game's clocks. BeginFrame adds a frame's time and returns the physics steps it
 * owes; the caller brackets each with BeginFixedStep and EndFixedStep, between which time() and
 * deltaTime() read the fixed clock.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

void TimeState::RunningTotal::Add(double delta) {
  const double sum = sum_ + delta;
  // Recovers what rounding dropped: adding 1 to 1e16 leaves 1e16, and carry_ gets the 1.
  carry_ += std::abs(sum_) >= std::abs(delta) ? (sum_ - sum) + delta : (delta - sum) + sum_;
  sum_ = sum;
}

double TimeState::AsWritten(float seconds) {
  char text[32];
  const auto written = std::to_chars(std::begin(text), std::end(text), seconds);  // the shortest decimal
  double value = seconds;
  std::from_chars(std::begin(text), written.ptr, value);
  return value;
}

void TimeState::SetFixedDeltaTime(double seconds) {
  // Counting restarts from here; otherwise 25 steps of 0.02 s would be reread at a 0.01 s step as
  // 0.25 s, not 0.5.
  fixedStartTime_ = fixedTime_;
  fixedSteps_ = 0;
  fixedStep_ = seconds;
}

int TimeState::BeginFrame(double unscaledDelta) {
  if (captureFramerate_ > 0) unscaledDelta = 1.0 / captureFramerate_;
  ++frameCount_;
  unscaledDeltaTime_ = static_cast<float>(unscaledDelta);
  unscaledTime_.Add(unscaledDelta);
  // Only game time is capped: by default a 0.5 s frame at full speed adds 1/3 s.
  const double scaledDelta = std::min(unscaledDelta * timeScale_, static_cast<double>(maximumDeltaTime_));
  deltaTime_ = static_cast<float>(scaledDelta);
  time_.Add(scaledDelta);
  fixedAccumulator_ += scaledDelta;
  int steps = 0;
  // A small tolerance keeps steps from slipping a frame through rounding.
  while (fixedAccumulator_ + 1e-7 >= fixedStep_) {
    fixedAccumulator_ -= fixedStep_;
    ++steps;
  }
  return steps;
}

void TimeState::BeginFixedStep() {
  ++fixedSteps_;
  fixedTime_ = fixedStartTime_ + static_cast<double>(fixedSteps_) * fixedStep_;
  inFixedStep_ = true;
}

double RealFrameClock::NextDelta() {
  auto now = std::chrono::steady_clock::now();
  double delta = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return delta;
}

}  // namespace engine
