#pragma once
// The stage's state machine, read by every stage component and written by the few that
// change it. Kept across scene changes; the stage set-up writes InInit itself.
#include "game/stage/state/GameState.h"

class GP_States {
 public:
  static GameState& gameState();
};
