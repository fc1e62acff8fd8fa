#pragma once
// The home scene's loader (the scene part of Home_Loader). When the scene starts it routes the
// tutorial, starts the services, makes the menu bar (from the preloaded template, else
// "Boards/Menu") and the shop's data object, waits for the board manager, starts the home
// music and opens the default board (the home board when the default board cannot be shown),
// then fades the screen in. Once a second of real time it checks for a new local day: then the
// daily reset runs, "TimeRewardGifts" is stamped when it never was, and NewDay is posted.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Home_LoaderView : public engine::Component {
 public:
  static constexpr float kNewDayCheckSeconds = 1;

  void Start() override;

  // The daily check; true when the day was new.
  bool CheckNewDay();

 private:
  engine::Routine Load();
  engine::Routine CheckDaily();
  void RouteTutorial();
  void MakeMenuAndShopData();
  void OpenDefaultBoard();
  // Back from a stage whose season end count is 1, 3 or a multiple of 5: the first special
  // pack due, else the weekly sales popup (each when its opener is installed).
  void CheckSpecPopup();
};
