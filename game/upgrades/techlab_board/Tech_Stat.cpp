/*
 * Draws one talent's row and passes its two presses to whatever callbacks the owner has set.
 * SetInfo has to come first, because it stores the stat index that the price and pip refreshes
 * read. Those refreshes return early for a locked talent, so they cannot overwrite the VIP text
 * that SetInfo put in the price's place.
 */
#include "game/upgrades/techlab_board/Tech_Stat.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/records/tech/Tech_Talent.h"

using language::LanguageManager;

namespace {

// The float divisor matters: 19 / 255.f is about 0.075, while integer division would give 0.
constexpr engine::Color kOpenBorder{19 / 255.f, 107 / 255.f, 159 / 255.f, 1},
    kLockedBorder{53 / 255.f, 76 / 255.f, 125 / 255.f, 1}, kLockedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void Tech_Stat::ShowOpen(bool open) {
  if (border) border->SetColor(open ? kOpenBorder : kLockedBorder);
  if (btnIcon) {
    btnIcon->material().SetFloat("_EffectAmount", open ? 0.f : 1.f);
    btnIcon->SetColor(open ? engine::Color{1, 1, 1, 1} : kLockedTint);
    // The collider is switched both ways, so a row refilled with an open talent takes taps again.
    if (auto* touch = btnIcon->GetComponent<engine::Collider2D>()) touch->SetEnabled(open);
  }
  if (textUpgrade) textUpgrade->SetText(LanguageManager::GetText(open ? "txt_upgrade" : "txt_locked"));
}

void Tech_Stat::SetInfo(int index) {
  statIndex = index;
  const bool open = Tech_Talent::IsUnlocked(index);
  ShowOpen(open);
  if (textName) textName->SetText(LanguageManager::GetText("txt_techstat_label_" + std::to_string(index)));
  const std::string description = LanguageManager::GetText("txt_techstat_desc_" + std::to_string(index));
  if (textInfo) textInfo->SetText((open ? "<color=white>" : "<color=#93A0BA>") + description + "</color>");
  if (lockObject) lockObject->SetActive(!open);
  if (open) {
    SetLevelAndPrice();
    SetPoints();
    return;
  }
  // Cut to an int so the label reads "3"; std::to_string on a floating value would print
  // "3.000000".
  const int need = static_cast<int>(std::trunc(Tech_Talent::GetVipUnlock(index)));
  if (textPrice)
    textPrice->SetText(Morvix::Utility::FormatText(
        "<color=#E98817>{0} {1}</color>", {LanguageManager::GetText("txt_unlockatvip"), std::to_string(need)}));
  // SetPoints returns early for a locked talent, so pips left from an earlier fill are put out
  // here.
  if (parentPoints)
    for (int i = 0; i < parentPoints->transform().childCount(); ++i)
      parentPoints->transform().GetChild(i)->gameObject().SetActive(false);
}

void Tech_Stat::SetLevelAndPrice() {
  if (!Tech_Talent::IsUnlocked(statIndex)) return;
  if (textPrice) textPrice->SetText(Tech_Datas::GetStringPriceRow(statIndex, Tech_Datas::GetTechStatPoints(statIndex)));
}

void Tech_Stat::SetPoints() {
  if (!Tech_Talent::IsUnlocked(statIndex) || !parentPoints) return;
  const int lit = Tech_Datas::GetLitPips(Tech_Datas::GetTechStatPoints(statIndex));
  // With 4 lit, children 0 to 3 are on and the rest off, so the row can also go down.
  for (int i = 0; i < parentPoints->transform().childCount(); ++i)
    parentPoints->transform().GetChild(i)->gameObject().SetActive(i < lit);
}

void Tech_Stat::OnPressedButtonUpgrade() {
  // An empty std::function throws when called, hence the check.
  if (onClickBtnUpgrade) onClickBtnUpgrade(*this);
}

void Tech_Stat::OnPressedButtonShow() {
  if (onClickBtnShow) onClickBtnShow(*this);
}
