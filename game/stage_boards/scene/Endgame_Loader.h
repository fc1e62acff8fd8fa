#pragma once
// The results scene's loader: once the board manager is ready it shows the special pack a won
// stage brings, else runs the end-of-stage ad moment, and opens the results board when the
// pack's popup or the moment is over (or when the premium offer that the panel's remove-ads
// button opened has closed), then fades the screen in.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Endgame_Loader : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine OpenResults();
  // The defeat-boss or beginner pack the win brings, when the packs are installed; answers
  // whether its popup shows (`over` runs when it closes).
  bool ShowOffersBeforeResults(const std::function<void()>& over);

  bool adMomentOver_ = false;
};
