#include "game/upgrades/techlab_board/Tech_Basic.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/TypeResource.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/shop/tech_offer/Popup_UpgradeTechIAP.h"
#include "game/foundation/debug/RunState.h"
#include "game/upgrades/tech/TechAbilities.h"
#include "game/upgrades/tech/Tech_Datas.h"
#include "game/upgrades/techlab/TechLabActions.h"
#include "game/upgrades/techlab_board/Board_TechLab.h"
#include "game/upgrades/techlab_board/Stat_Upgrade.h"
#include "game/upgrades/techlab_board/Tech_Popup.h"
#include "game/upgrades/techlab_board/Tech_TalentView.h"

using language::LanguageManager;

namespace {

constexpr int kGemUpgrade = 1;

struct BasicStatics {
  bool isOpenUpgrade = false;
};

void SetText(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

bool& Tech_Basic::isOpenUpgrade() { return foundation::RunState<BasicStatics>().isOpenUpgrade; }

void Tech_Basic::Awake() {
  for (const engine::Ref<Stat_Upgrade>& row : allStatUpgrade) {
    row->onClickBtnShow = [this](Stat_Upgrade& r) { OnSelectTechStat(r); };
    row->onClickBtnUpgrade = [this](Stat_Upgrade& r) { OnUpgradeTechStat(r); };
  }
  EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, [this](const std::any& payload) {
    const auto* resource = std::any_cast<TypeResource>(&payload);
    if (resource && *resource == TypeResource::Gems) CheckFocusUpgradeButton();
  });
}

bool Tech_Basic::BackHome() const { return Board_TechLab::backBoard() == BoardID::BoardHome; }

void Tech_Basic::Init() {
  if (techPopupScript) techPopupScript->gameObject().SetActive(false);
  for (const engine::Ref<Stat_Upgrade>& row : allStatUpgrade) row->Hide();
  RefreshRows();
  SetStarProgress();
  CheckFocusUpgradeButton();
  crtStat = nullptr;
  const int stat = TechLabActions::SelectedBasicStat();
  if (stat < static_cast<int>(allStatUpgrade.size())) OnSelectTechStat(*allStatUpgrade[static_cast<std::size_t>(stat)]);
}

void Tech_Basic::RefreshRows() {
  for (std::size_t i = 0; i < allStatUpgrade.size(); ++i) {
    allStatUpgrade[i]->SetInfo(static_cast<int>(i));
    allStatUpgrade[i]->SetPoints();
  }
}

void Tech_Basic::RebuildTalents() {
  if (techTalent) techTalent->InstanceTechStats();
}

void Tech_Basic::ShowStat(int stat) {
  SetText(textName, LanguageManager::GetText("txt_techstat_label_" + std::to_string(stat)));
  SetText(textLevel, "Lvl." + Tech_Datas::GetStringStatLevel(stat));
  SetText(textDescr, LanguageManager::GetText("txt_techstat_desc_" + std::to_string(stat)));
  if (dotFocus) dotFocus->SetActive(TechLabActions::HasNewAbility(stat));
}

void Tech_Basic::OnSelectTechStat(Stat_Upgrade& row) {
  if (crtStat == &row) return;
  if (crtStat) crtStat->Hide();
  crtStat = &row;
  TechLabActions::SetSelectedBasicStat(row.statIndex);
  row.Show();
  row.SetPoints();
  ShowStat(row.statIndex);
}

void Tech_Basic::OnUpgradeTechStat(Stat_Upgrade& row) {
  if (crtStat != &row) return;
  const TechLabActions::PointResult result = TechLabActions::BuyBasicPoint(row.statIndex, BackHome());
  switch (result.outcome) {
    case TechLabActions::Outcome::AtCap: OnPressedButtonUpgrageTechLab(); return;
    case TechLabActions::Outcome::NotEnoughCoins: Popup_Notices::NoCoins([this] { RebuildTalents(); }); return;
    case TechLabActions::Outcome::ClosedByVip: return;
    case TechLabActions::Outcome::Bought: break;
  }
  row.SetPoints();
  row.SetLevelAndPrice();
  ShowStat(row.statIndex);
  if (result.newAbility >= 0 && techPopupScript) techPopupScript->SetNoticeInfo(row.statIndex, result.newAbility, TechAbilities::All());
}

void Tech_Basic::OnPressedButtonUpgrageTechLab() {
  isOpenUpgrade() = true;
  if (techPopupScript)
    techPopupScript->SetNoticeInfo([this](int index) { OnAcceptToUpgrade(index); }, [this] {
      CheckFocusUpgradeButton();
      RebuildTalents();
    });
}

void Tech_Basic::OnAcceptToUpgrade(int index) {
  const auto refresh = [this] {
    RefreshRows();
    RebuildTalents();
    if (crtStat) ShowStat(crtStat->statIndex);
    CheckFocusUpgradeButton();
    SetStarProgress();
  };
  if (index != kGemUpgrade) {
    Popup_UpgradeTechIAP::SetPopup([this, refresh] {
      TechLabActions::FullUpgradeGrant(BackHome());
      refresh();
    });
    return;
  }
  TechLabActions::UpgradeLab(BackHome());
  refresh();
}

void Tech_Basic::SetStarProgress() {
  SetText(textTechLevel, TechLabActions::LabLevelText());
  SetText(textTechStarProgress, TechLabActions::StarProgressText());
  if (techStarProgress) techStarProgress->transform().SetLocalScale({TechLabActions::StarProgress(), 1, 1});
}

void Tech_Basic::CheckFocusUpgradeButton() {
  if (dotFocusUpgrade) dotFocusUpgrade->SetActive(TechLabActions::CanUpgradeLab() && !isOpenUpgrade());
}
