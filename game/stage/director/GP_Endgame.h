#pragma once
// How a stage that was survived to its end turns out. Once the last wave has spawned, the
// check waits until no enemy is left while the stage is being played, applies the victory
// rule of the play mode, lets the display show the result and flies the ship out. When the
// ship has left, the campaign advances, the results are handed off and the next wave of a
// boss fight is loaded, or the stage leaves for the results.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Astrapod::Gameplay {
class GP_Display;
}

class GP_Endgame : public engine::Component {
 public:
  using Action = std::function<void()>;

  // ---- scene data ----
  engine::Ref<engine::Transform> player;  // the ship root
  engine::Ref<Astrapod::Gameplay::GP_Display> gpDisplay;

  // Restarts the end check; `_endgame` is the director's completion.
  void StartCheckEndgame(Action _endgame);
  // Time back to normal, then the fly-out; `_gameEnded` once the ship has left.
  void MoveOutPlayer(Action _gameEnded);
  void OpenBoardVictory(bool _victory);
  // Called by name 1.5 seconds after the hand-off.
  void OpenEndgame();

  // The play mode's victory rule for the counters as they stand.
  static bool IsMissionDone();

 private:
  engine::Routine CheckEndgame(Action _endgame);
  engine::Routine MovePlayer(Action _gameEnded);
  engine::Routine FixBugMovePlayerTimeOut(Action _gameEnded);

  engine::RoutineHandle checking;
  engine::RoutineHandle movePlayer;
};
