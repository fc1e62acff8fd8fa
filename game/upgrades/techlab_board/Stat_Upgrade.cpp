#include "game/upgrades/techlab_board/Stat_Upgrade.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/upgrades/tech/Tech_Datas.h"

using language::LanguageManager;

void Stat_Upgrade::SetInfo(int index) {
  statIndex = index;
  if (textName) textName->SetText(LanguageManager::GetText("txt_techstat_label_" + std::to_string(index)));
  SetLevelAndPrice();
}

void Stat_Upgrade::SetLevelAndPrice() {
  const bool unlocked = Tech_Datas::IsStatUnlocked(statIndex);
  if (textLevel) textLevel->SetText(unlocked ? Tech_Datas::GetStringStatLevel(statIndex) : "0");
  if (textPrice) textPrice->SetText(Tech_Datas::GetStringPriceRow(statIndex, Tech_Datas::GetTechStatPoints(statIndex)));
}

void Stat_Upgrade::SetPoints() {
  if (!parentPoints) return;
  const int lit = Tech_Datas::GetLitPips(Tech_Datas::GetTechStatPoints(statIndex));
  engine::Transform& pips = parentPoints->transform();
  for (int i = 0; i < pips.childCount(); ++i) pips.GetChild(i)->gameObject().SetActive(i < lit);
}

void Stat_Upgrade::Show() {
  engine::Vector3 at = transform().localPosition();
  transform().SetLocalPosition({kShownX, at.y, at.z});
  if (btnUpgrade) btnUpgrade->SetActive(true);
}

void Stat_Upgrade::Hide() {
  engine::Vector3 at = transform().localPosition();
  transform().SetLocalPosition({kHiddenX, at.y, at.z});
  if (btnUpgrade) btnUpgrade->SetActive(false);
}

void Stat_Upgrade::OnPressedButtonShow() {
  if (onClickBtnShow) onClickBtnShow(*this);
}

void Stat_Upgrade::OnPressedButtonUpgrade() {
  if (onClickBtnUpgrade) onClickBtnUpgrade(*this);
}
