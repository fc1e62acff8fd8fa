/*
 * Shows the level-up notice without its exit button and brings the button in after a delay.
 */
#include "game/events/battlepass_board/PassPopups.h"

#include <string>

#include "engine/core/GameObject.h"

void Popup_BattlePassLevelUp::LevelUp(int /*oldLv*/, int crtLv) {
  SetPopup({}, {}, true);
  if (btnExit) btnExit->SetActive(false);
  if (textLevel) textLevel->SetText(std::to_string(crtLv));
  // Drops a ShowExit still pending from an earlier level-up, which would otherwise bring the exit
  // in too early for this one.
  CancelInvoke(&Popup_BattlePassLevelUp::ShowExit);
  InvokeRealtime(&Popup_BattlePassLevelUp::ShowExit, kExitDelay);
}

void Popup_BattlePassLevelUp::ShowExit() {
  if (btnExit) btnExit->SetActive(true);
}
