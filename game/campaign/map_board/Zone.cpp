/*
 * Writes a gate's star condition, decides whether the gate can be opened, and hides it in two
 * steps once it is. Refresh shows the finger by the same test that callers get from IsCanUnlock.
 */
#include "game/campaign/map_board/Zone.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/foundation/store/GameDatas.h"
#include "game/stage_content/tables/Stage_Datas.h"

std::string ZoneCondition(int stars, int price) {
  return "<sprite=3> " + std::to_string(stars) + "/" + std::to_string(price);
}

void Zone::Refresh() {
  if (textCondition)
    textCondition->SetText(ZoneCondition(GameDatas::StarCount(), Stage_Datas::GetStarFotificationUnlock(index)));
  if (objFinger) objFinger->SetActive(IsCanUnlock());
}

bool Zone::IsCanUnlock() const {
  const int zone = Stage_Datas::ZoneUnlocked();
  // A zone is ten stages long, so zone 2 ends at stage 29.
  const int lastOfZone = zone * 10 + 9;
  // The last gate stands before stages that do not exist yet: it never opens.
  return GameDatas::StarCount() >= Stage_Datas::GetStarFotificationUnlock(index) && index == zone &&
         index < Stage_Datas::MAX_ZONE_INDEX && Stage_Datas::StageTarget() == lastOfZone &&
         Stage_Datas::GetStarStageMaster(lastOfZone, 0) > 0;
}

void Zone::Unlock() {
  // The tap area goes first, so the gate takes no further tap while it waits for Off.
  if (boxBtn) boxBtn->SetActive(false);
  Invoke(&Zone::Off, kHideDelay);
}

void Zone::Off() { gameObject().SetActive(false); }
