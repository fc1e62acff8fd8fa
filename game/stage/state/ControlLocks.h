#pragma once
// The run's locks on the ship control, written by the lessons and the ship's revive and read
// by the touch control (GP_Controller, which also names them).
#include "game/foundation/debug/RunState.h"

struct ControlLocks {
  bool lockMove = false;           // touch events are ignored
  bool lockTalent = false;         // the ship's talent may not fire
  bool lockRestoreTime = false;    // holding the finger does not restore the time scale
  bool lockOnlyPosition = false;   // the finger is tracked but the ship does not move
  bool hasChangePosition = false;  // the finger has moved the ship at least once

  static ControlLocks& Run() { return foundation::RunState<ControlLocks>(); }
};
