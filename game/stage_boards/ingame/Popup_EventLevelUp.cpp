/*
 * Writes the event level counted from one: 0 shows as 1.
 */
#include "game/stage_boards/ingame/Popup_EventLevelUp.h"

#include <string>

#include "game/records/ingame/Board_Begin.h"

void Popup_EventLevelUp::SetPopup() {
  if (textLevel) textLevel->SetText(std::to_string(Board_Begin::EventLevel() + 1));
}
