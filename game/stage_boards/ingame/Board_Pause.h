#pragma once
// The pause board. The stage opens it with time stopped; it shows the game speed the player
// has chosen, lets them step it through the speed table in use, and resumes play: the board
// closes, ResumeGameEvent is posted and time waits for the next touch (or stays stopped when
// the game was already stopped as the board opened). Restart and Home walk out of the run: no
// result is handed over, time runs again, and the stage scene loads anew for the same stage
// and mode, or the home scene opens on the board of the mode played. What the stage shares
// with it: whether time was already stopped, its game-speed hint flag, and the game-speed
// table in use.
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/boards/Board.h"
#include "game/ui/boards/BoardID.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

class Board_Pause : public Board {
 public:
  // Time scale after a resume until the finger touches again (the ship control lerps it up).
  static constexpr float kResumeTimeScale = 0.05f;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textTimeScale;   // the chosen multiplier, "x1.5"
  engine::Ref<engine::GameObject> hintTimeScale;  // the game-speed hint

  // The game was already stopped (time scale 0) when the board opened; resuming keeps it so.
  static bool& freezeTime();
  // The next opening shows the game-speed hint and clears the flag.
  static bool& hasTutTimeScale();
  // The fast table applies: any play mode but Normal, or a stage with more than 8 stars over
  // its three difficulty modes.
  static bool IsRedTime();
  // 0.8, 1, 1.5, 2, 2.5, 3 when IsRedTime, else 0.8, 1, 1.2, 1.5, 2.
  static const std::vector<float>& listTimeScales();

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonResume(); }

  void OnPressedButtonResume();
  void OnPressedButtonRestart();
  void OnPressedButtonHome();
  // Steps the game speed one entry down (-1) or up (+1) the table, staying inside it.
  void OnPressedButtonSpeed(int step);

  // The entry of the table nearest to the chosen multiplier.
  static int SpeedLevel();
  // Walks out of the run from `board` (any in-stage board, `id` its identifier) to the home
  // scene with no result: on the board of the mode played, or home for a run the home
  // board's Play started.
  static void QuitToHome(Board& board, BoardID id);

 private:
  void ShowSpeed();
  // Ends the run the player walks out of: the board closes, time runs again, the stage's state
  // is final, the boss-fight waves start over and a campaign stage's quit is logged.
  static void QuitRun(Board& board, BoardID id);
};
