#pragma once
// Frame timing: scaled and unscaled deltas, game time, real time, time scale, fixed step.
#include <chrono>

namespace engine {

class TimeState {
 public:
  static constexpr float kDefaultFixedDelta = 0.02f;

  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  float fixedUnscaledDeltaTime() const { return timeScale_ > 0 ? fixedDeltaTime_ / timeScale_ : fixedDeltaTime_; }
  // Scaled game time since start (the fixed-step clock inside a physics step).
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double fixedTime() const { return fixedTime_; }
  double unscaledTime() const { return unscaledTime_; }
  // Real time since start-up; in a headless run it follows the manual clock.
  double realtimeSinceStartup() const { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  int frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }
  // Longest scaled delta one frame may take; bounds the physics steps per frame.
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
  void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }

  // Starts a frame that took `unscaledDelta` real seconds; returns the number of
  // physics steps this frame owes.
  int BeginFrame(float unscaledDelta);
  void BeginFixedStep();
  void EndFixedStep() { inFixedStep_ = false; }

 private:
  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  float fixedDeltaTime_ = kDefaultFixedDelta;
  float timeScale_ = 1;
  float maximumDeltaTime_ = 1.f / 3.f;
  double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
  double fixedAccumulator_ = 0;
  int frameCount_ = 0;
  bool inFixedStep_ = false;
};

// Where frame deltas come from: real time in a window, a fixed step in headless runs and tests.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Real seconds since the previous call.
  virtual float NextDelta() = 0;
};

class FixedFrameClock final : public FrameClock {
 public:
  explicit FixedFrameClock(float delta = 1.f / 60.f) : delta_(delta) {}
  float NextDelta() override { return delta_; }
  void SetDelta(float delta) { delta_ = delta; }

 private:
  float delta_;
};

class RealFrameClock final : public FrameClock {
 public:
  float NextDelta() override;

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace engine
