/*
 * Shows one mission line by setting its texts and colours and firing an animator trigger; each
 * label and the animator may be unset, and its step is then skipped.
 */
#include "game/campaign/stage_board/Stage_Mission.h"

void Stage_Mission::Trigger(const char* name) {
  if (anim) anim->SetTrigger(name);
}

void Stage_Mission::InitMission(bool collected, const std::string& info, const std::string& bonus) {
  if (textInfo) {
    textInfo->SetColor(colors[collected ? 0 : 1]);
    textInfo->SetText(info);
  }
  Trigger(collected ? "Collected" : "None");
  if (textBonus) textBonus->SetText(bonus);
}

void Stage_Mission::ClearMission(const std::string& bonus) {
  Trigger("Clear");
  if (textInfo) textInfo->SetColor(colors[0]);
  if (textBonus) textBonus->SetText(bonus);
}
