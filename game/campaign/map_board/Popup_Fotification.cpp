#include "game/campaign/map_board/Popup_Fotification.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/campaign/maps/Bonus_Get_Datas.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/stage_content/tables/Stage_Datas.h"

using language::LanguageManager;

namespace {

std::string Fill(const std::string& format, const std::string& value) {
  std::string text = format;
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

const char* kBonusSprites[] = {"Icon_Coins", "Icon_Gems", "Icon_Energy", "Icon_Device", "Icon_DroneExp", "Icon_DroneCard", "Icon_Video"};

}  // namespace

void Popup_Fotification::SetPopupInformations(int index, Confirm confirm) {
  fIndex = index;
  confirmAction = std::move(confirm);
  Display(index);
  gameObject().SetActive(true);
}

void Popup_Fotification::Display(int index) {
  const std::vector<Bonus>& bonus = Bonus_Get_Datas::GetFortificationBonus(index);
  for (std::size_t j = 0; j < gifts.size(); ++j) {
    if (!gifts[j]) continue;
    gifts[j]->gameObject().SetActive(j < bonus.size());
    if (j < bonus.size()) gifts[j]->SetBonus(engine::Sprite::Named(kBonusSprites[static_cast<int>(bonus[j].bonusType)]), bonus[j]);
  }
  const int stars = GameDatas::StarCount(), need = Stage_Datas::GetStarFotificationUnlock(index);
  const int zone = Stage_Datas::ZoneUnlocked(), target = Stage_Datas::StageTarget();
  const bool lastWon = Stage_Datas::GetStarStageMaster(target, 0) > 0;
  const bool ready = target >= zone * 10 + 9 && lastWon;
  const std::string condition = LanguageManager::GetText("txt_fortification_condition") + ": <sprite=3> " + std::to_string(stars) + "/" +
                                std::to_string(need);
  auto show = [this](bool claim) {
    if (btnClaim) btnClaim->SetActive(claim);
    if (btnCollectStars) btnCollectStars->SetActive(!claim);
  };
  if (stars < need || index != zone || index >= Stage_Datas::MAX_ZONE_INDEX) {
    // The last gate stands before stages still to come: it only ever says so.
    textDesc->SetText(LanguageManager::GetText("txt_fortification_desc"));
    textCondition->SetText(condition);
    textCondition2->SetText(index >= Stage_Datas::MAX_ZONE_INDEX
                                ? LanguageManager::GetText("txt_commingsoon")
                                : Fill(LanguageManager::GetText("txt_fortification_gotocollectstar"), std::to_string(std::max(0, need - stars))) +
                                      "<sprite=3>");
    show(false);
    if (btnCollectStars) btnCollectStars->SetActive(index <= Stage_Datas::MAX_ZONE_INDEX);
  } else if (ready) {
    textCondition->SetText("");
    textCondition2->SetText(LanguageManager::GetText("txt_fortification_claim"));
    textDesc->SetText(LanguageManager::GetText("txt_fortification_done"));
    show(true);
  } else {
    const std::string next = std::to_string(target + 1 + (lastWon ? 1 : 0));
    textDesc->SetText(Fill(LanguageManager::GetText("txt_fortification_gostage"), next));
    textCondition->SetText(condition);
    textCondition2->SetText(Fill(LanguageManager::GetText("txt_fortification_gotostage"), next));
    show(false);
  }
}

void Popup_Fotification::OnPressedButtonClaim() {
  if (!confirmAction) return;
  const std::size_t paid = Bonus_Get_Datas::GetFortificationBonus(fIndex).size();
  for (std::size_t j = 0; j < gifts.size() && j < paid; ++j) {
    if (!gifts[j]) continue;
    if (pointGift) gifts[j]->pointCollect = pointGift;
    gifts[j]->SkipUnbox();
  }
  Callback(true, false);
}

void Popup_Fotification::Callback(bool claimed, bool closed) {
  Confirm confirm = std::move(confirmAction);
  confirmAction = nullptr;
  gameObject().SetActive(false);
  if (confirm) confirm(claimed, closed);
}
