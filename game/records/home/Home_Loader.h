#pragma once
// The home scene's loader; here what the scenes before it set and read: the board it opens
// first (the hangar after a try-out, the stage entry after a campaign stage), and how many
// first tutorial stages are played straight one after the other, without the home scene.
// The loader itself is Home_LoaderView (game/home/scene).
#include "game/stage/state/PlayMode.h"
#include "game/ui/boards/BoardID.h"

class Home_Loader {
 public:
  static constexpr int kStraightTutorialStages = 2;

  static BoardID& defaultBoard();
  // Set by the results board when it leaves for the home scene; the loader reads it once.
  static bool& isFromStage();

  // The board of a play mode, where the home scene lands after a run of it: the stage entry
  // board after a campaign stage; the home board for a mode without one.
  static BoardID ModeBoard(PlayMode mode);
  // Set by the home board's Play, which starts the next campaign stage without the stage
  // entry board: leaving that run early goes back home, and the home scene then opens as
  // asked, not on the item lesson's stage board. The home scene clears it when it opens.
  static bool& isFromHomePlay();
  // Where leaving a run of `mode` early lands: home after the home board's Play, else the
  // mode's board.
  static BoardID QuitBoard(PlayMode mode);
  // Loads the home scene, which opens `landing` first.
  static void LoadHome(BoardID landing);
};
