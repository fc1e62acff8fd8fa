/*
 * Counts an ad down without drawing it, holding it in playing_ until its time is up or it is
 * closed early.
 */
#include "engine/services/ads/AdScreen.h"

namespace engine {

void TimedAdScreen::Present(AdFormat /*format*/, double seconds, Ended ended) {
  if (playing_) return ended(AdEnding::ClosedEarly);
  playing_ = Playing{seconds, std::move(ended)};
}

void TimedAdScreen::Step(double realSeconds) {
  if (!playing_) return;
  playing_->secondsLeft -= realSeconds;
  if (playing_->secondsLeft <= 0) Finish(AdEnding::Completed);
}

void TimedAdScreen::CloseEarly() {
  if (playing_) Finish(AdEnding::ClosedEarly);
}

void TimedAdScreen::Finish(AdEnding ending) {
  Ended ended = std::move(playing_->ended);
  // Emptied before the call, so the callback can present the next ad.
  playing_.reset();
  ended(ending);
}

}  // namespace engine
