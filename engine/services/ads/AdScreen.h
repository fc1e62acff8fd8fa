#pragma once
// Where a shown ad plays. A window shows a full-screen placeholder with a countdown and a
// close button; headless, TimedAdScreen plays it for its length. Main thread only.
#include <functional>
#include <optional>

namespace engine {

enum class AdFormat { Rewarded, Interstitial };
enum class AdEnding { Completed, ClosedEarly };

class AdScreen {
 public:
  using Ended = std::function<void(AdEnding)>;
  virtual ~AdScreen() = default;
  // One ad at a time: a second one while one plays ends at once, closed early.
  virtual void Present(AdFormat format, double seconds, Ended ended) = 0;
  // Real time passed since the last step (once per frame).
  virtual void Step(double realSeconds) = 0;
};

// Plays each ad to its end; nothing on the screen.
class TimedAdScreen final : public AdScreen {
 public:
  void Present(AdFormat format, double seconds, Ended ended) override;
  void Step(double realSeconds) override;
  bool IsPlaying() const { return playing_.has_value(); }
  // Seconds left of the ad on the screen, 0 when none.
  double SecondsLeft() const { return playing_ ? playing_->secondsLeft : 0.0; }
  // Ends the ad on the screen before its time, as the close button does.
  void CloseEarly();

 private:
  struct Playing {
    double secondsLeft;
    Ended ended;
  };
  void Finish(AdEnding ending);
  std::optional<Playing> playing_;
};

}  // namespace engine
