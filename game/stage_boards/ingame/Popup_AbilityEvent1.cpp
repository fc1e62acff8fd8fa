/*
 * Lets the base popup close first, then runs `exit_` if set.
 */
#include "game/stage_boards/ingame/Popup_AbilityEvent1.h"

void Popup_AbilityEvent1::OffBoard() {
  Popup::OffBoard();
  if (exit_) exit_();
}
