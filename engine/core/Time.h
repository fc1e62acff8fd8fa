#pragma once
// Frame timing: scaled and unscaled deltas, game time, real time, time scale, fixed step.
#include <chrono>

namespace engine {

// The clocks stay exact at step boundaries: the physics clock is derived from the count of
// steps (25 steps of 0.02 s are 0.5 s, not the 0.4999999888 that adding the float step gives),
// and the frame clocks add double deltas.
class TimeState {
 public:
  static constexpr double kDefaultFixedDelta = 0.02;
  // How far below a due moment a clock may read and still count as having reached it. A float
  // interval lies a little off the decimal it was written as (0.1f is 0.1000000015), so a gun
  // that shot at 0.1 with a 0.1f interval is due at 0.2 when the clock reads exactly 0.2.
  static constexpr double kDueTolerance = 1e-5;
  static bool Reached(double now, double due) { return now + kDueTolerance >= due; }
  // The decimal a float was written as (0.1f gives 0.1): repeated intervals added up from it
  // do not drift.
  static double AsWritten(float seconds);

  float deltaTime() const { return inFixedStep_ ? static_cast<float>(fixedStep_) : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return static_cast<float>(fixedStep_); }
  float fixedUnscaledDeltaTime() const {
    return static_cast<float>(timeScale_ > 0 ? fixedStep_ / timeScale_ : fixedStep_);
  }
  // Scaled game time since start (the fixed-step clock inside a physics step).
  double time() const { return inFixedStep_ ? fixedTime_ : time_.value(); }
  double fixedTime() const { return fixedTime_; }
  double unscaledTime() const { return unscaledTime_.value(); }
  // Real time since start-up; in a headless run it follows the manual clock.
  double realtimeSinceStartup() const { return unscaledTime_.value(); }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  int frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }
  // Longest scaled delta one frame may take; bounds the physics steps per frame.
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
  void SetFixedDeltaTime(double seconds);
  // Above 0, every frame advances the clocks by exactly 1 / rate seconds, however long it
  // really took (recording a movie frame by frame); 0 follows the frame clock.
  int captureFramerate() const { return captureFramerate_; }
  void SetCaptureFramerate(int rate) { captureFramerate_ = rate < 0 ? 0 : rate; }

  // Starts a frame that took `unscaledDelta` real seconds; returns the number of
  // physics steps this frame owes.
  int BeginFrame(double unscaledDelta);
  void BeginFixedStep();
  void EndFixedStep() { inFixedStep_ = false; }

 private:
  // A running total whose rounding errors are carried along (Neumaier), so an hour of
  // 0.02 s frames adds up to 3600, not 3599.999999997.
  class RunningTotal {
   public:
    void Add(double delta);
    double value() const { return sum_ + carry_; }

   private:
    double sum_ = 0, carry_ = 0;
  };

  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double fixedStep_ = kDefaultFixedDelta;
  float timeScale_ = 1;
  float maximumDeltaTime_ = 1.f / 3.f;
  RunningTotal time_, unscaledTime_;
  double fixedTime_ = 0;
  double fixedAccumulator_ = 0;
  // The physics clock is fixedStartTime_ + fixedSteps_ steps of fixedStep_ (reset when the step changes).
  double fixedStartTime_ = 0;
  long long fixedSteps_ = 0;
  int frameCount_ = 0;
  int captureFramerate_ = 0;
  bool inFixedStep_ = false;
};

// Where frame deltas come from: real time in a window, a fixed step in headless runs and tests.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Real seconds since the previous call.
  virtual double NextDelta() = 0;
};

class FixedFrameClock final : public FrameClock {
 public:
  explicit FixedFrameClock(double delta = 1.0 / 60.0) : delta_(delta) {}
  double NextDelta() override { return delta_; }
  void SetDelta(double delta) { delta_ = delta; }

 private:
  double delta_;
};

class RealFrameClock final : public FrameClock {
 public:
  double NextDelta() override;

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace engine
