/*
 * Lists the talents by VIP need and keeps one of them selected. Sorting decides which stat each
 * row shows, so code identifies a talent by the row's statIndex and not by its place. Init fills
 * the rows before it looks for the stored selection among them. An upgrade press selects its row
 * first, then buys, and the outcome decides what is redrawn or opened.
 */
#include "game/upgrades/techlab_board/Tech_TalentView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/upgrades/board_fx/DisplayFx.h"
#include "game/upgrades/talents/Board_Talents.h"
#include "game/upgrades/techlab/TechLabActions.h"
#include "game/upgrades/techlab_board/Board_TechLab.h"
#include "game/upgrades/techlab_board/Tech_Basic.h"
#include "game/upgrades/techlab_board/Tech_Stat.h"

using engine::SetText;
using language::LanguageManager;

namespace {

// Talent numbers count from 0: stat startIndex is talent 0, startIndex + 3 is talent 3.
int TalentOf(int stat) { return stat - Tech_Talent::startIndex; }

}  // namespace

void Tech_TalentView::Awake() {
  for (const engine::Ref<Tech_Stat>& row : parentTalentStats) {
    row->onClickBtnShow = [this](Tech_Stat& r) { OnSelectTechStat(r); };
    row->onClickBtnUpgrade = [this](Tech_Stat& r) { OnUpgradeTechStat(r); };
  }
}

void Tech_TalentView::Init() {
  InstanceTechStats();
  // Without this reset, the early return in OnSelectTechStat would skip the panel when the same
  // row is selected again. If no row matches the stored stat, nothing stays selected.
  crtStat = nullptr;
  const int stored = TechLabActions::SelectedTalentStat();
  for (const engine::Ref<Tech_Stat>& row : parentTalentStats)
    if (row->statIndex == stored) OnSelectTechStat(*row);
}

void Tech_TalentView::InstanceTechStats() {
  // This runs again on later refills, so old entries must go or the list would outgrow the rows.
  listVipNeeds.clear();
  for (int i = 0; i < static_cast<int>(parentTalentStats.size()); ++i)
    listVipNeeds.push_back({i + Tech_Talent::startIndex, Tech_Talent::GetVipUnlock(i + Tech_Talent::startIndex)});
  // The bounds are inclusive: seven rows sort 0 to 6. An empty list would give an end of -1, so it
  // is skipped.
  if (!listVipNeeds.empty()) Tech_Talent::QuickSort(listVipNeeds, 0, static_cast<int>(listVipNeeds.size()) - 1);
  for (std::size_t i = 0; i < parentTalentStats.size(); ++i) parentTalentStats[i]->SetInfo(listVipNeeds[i].indexTalent);
  ShowUseTags();
}

void Tech_TalentView::ShowUseTags() {
  const int chosen = Board_Talents::GetTalentIndex();
  // -1 means no talent is chosen, and then every tag goes off.
  for (const engine::Ref<Tech_Stat>& row : parentTalentStats)
    if (row->tagUse) row->tagUse->SetActive(chosen != -1 && chosen == TalentOf(row->statIndex));
}

void Tech_TalentView::OnSelectTechStat(Tech_Stat& row) {
  if (crtStat == &row) return;
  crtStat = &row;
  TechLabActions::SetSelectedTalentStat(row.statIndex);
  if (selectObject) selectObject->transform().SetPosition(row.transform().position());
  row.SetPoints();
  DisplayStat(row.statIndex);
  CheckButtonUse(Tech_Talent::IsUnlocked(row.statIndex));
}

void Tech_TalentView::DisplayStat(int stat) {
  SetText(textNameDisplay, LanguageManager::GetText("txt_techstat_label_" + std::to_string(stat)));
  SetText(textLevelDisplay, "Lvl." + Tech_Datas::GetStringStatLevel(stat));
  SetText(textInfoDisplay, LanguageManager::GetText("txt_techstat_desc_" + std::to_string(stat)));
}

void Tech_TalentView::OnUpgradeTechStat(Tech_Stat& row) {
  OnSelectTechStat(row);
  const TechLabActions::PointResult result =
      TechLabActions::BuyTalentPoint(row.statIndex, Board_TechLab::backBoard() == BoardID::BoardHome);
  switch (result.outcome) {
    case TechLabActions::Outcome::AtCap:
      // At the cap no point is bought; the basic tab opens its lab-upgrade dialog instead.
      if (techBasic) techBasic->OnPressedButtonUpgrageTechLab();
      return;
    // The notice gets a callback that refills the rows.
    case TechLabActions::Outcome::NotEnoughCoins: Popup_Notices::NoCoins([this] { InstanceTechStats(); }); return;
    case TechLabActions::Outcome::ClosedByVip: return;
    case TechLabActions::Outcome::Bought: break;
  }
  // Reached only after a purchase. The row's pips and price and the panel's level are redrawn,
  // while the order stays as it was.
  row.SetPoints();
  row.SetLevelAndPrice();
  DisplayStat(row.statIndex);
}

void Tech_TalentView::OnPressedButtonUseTalent() {
  if (!crtStat) return;
  const int talent = TalentOf(crtStat->statIndex);
  // A toggle: with talent 2 in use, pressing on talent 2 stores -1, and pressing on talent 4
  // replaces it with 4.
  Board_Talents::SetTalentIndex(Board_Talents::GetTalentIndex() == talent ? -1 : talent);
  ShowUseTags();
  CheckButtonUse(Tech_Talent::IsUnlocked(crtStat->statIndex));
}

// The caption is set only for an unlocked talent, since the button is hidden otherwise. It offers
// to stop using the talent when that one is already chosen.
void Tech_TalentView::CheckButtonUse(bool unlocked) {
  if (btnUse) btnUse->SetActive(unlocked);
  if (unlocked && crtStat)
    SetText(textUse, LanguageManager::GetText(
                         Board_Talents::GetTalentIndex() == TalentOf(crtStat->statIndex) ? "txt_unuse" : "txt_used"));
}
