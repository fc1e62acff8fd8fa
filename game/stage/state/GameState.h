#pragma once
// The four states of a stage run.
#include <cstdint>

enum class GameState : std::int32_t {
  InInit = 0,  // set-up and intro, until the ship reaches full size
  Playing = 1,
  Paused = 2,   // the pause board, or the ship died and the revive decision waits
  Endgame = 3,  // final for the scene: defeat, or the end check has completed
};
