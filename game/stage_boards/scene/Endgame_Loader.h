#pragma once
// The results scene's loader: once the board manager is ready it runs the end-of-stage ad moment
// and opens the results board when the moment is over (or when the premium offer that the
// panel's remove-ads button opened has closed), then fades the screen in.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Endgame_Loader : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine OpenResults();
  // Where the first-kill and beginner packs and the interstitial ad come up before the
  // results, once the shop and the ads offer them.
  void ShowOffersBeforeResults();

  bool adMomentOver_ = false;
};
