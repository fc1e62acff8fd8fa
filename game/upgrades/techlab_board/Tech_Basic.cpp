/*
 * Runs the basic tab: it keeps one selected row in crtStat and redraws the texts, ability icons,
 * slot demo and connecting line around it. Init rebuilds the view and reselects the stored row;
 * row and slot presses meet in OnSelectTechStat. Purchases go through TechLabActions, whose
 * outcome decides between a refresh, a notice and the lab upgrade dialog. An upgrade of the lab
 * moves the cap of the stats, so it redraws the talent rows as well.
 */
#include "game/upgrades/techlab_board/Tech_Basic.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/TypeResource.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/tech/TechAbilities.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/shop/tech_offer/Popup_UpgradeTechIAP.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/upgrades/board_fx/DisplayFx.h"
#include "game/upgrades/techlab/TechLabActions.h"
#include "game/upgrades/techlab_board/Ability.h"
#include "game/upgrades/techlab_board/Board_TechLab.h"
#include "game/upgrades/techlab_board/Stat_Upgrade.h"
#include "game/upgrades/techlab_board/TechDemo.h"
#include "game/upgrades/techlab_board/Tech_Popup.h"
#include "game/upgrades/techlab_board/Tech_TalentView.h"

using language::LanguageManager;
using Tutorial = Astrapod::Gameplay::GP_Tutorials;
using engine::SetText;

namespace {

constexpr int kGemUpgrade = 1;
constexpr int kFirstPointStep = 3, kBackStep = 4, kBackPointerStage = 4, kGlowPoints = 10;

struct BasicStatics {
  bool isOpenUpgrade = false;
};

}  // namespace

// Kept in run state, so the upgrade dot stays off once the dialog has been opened, even after the
// board is opened again.
bool& Tech_Basic::isOpenUpgrade() { return foundation::RunState<BasicStatics>().isOpenUpgrade; }

void Tech_Basic::Awake() {
  for (const engine::Ref<Stat_Upgrade>& row : allStatUpgrade) {
    row->onClickBtnShow = [this](Stat_Upgrade& r) { OnSelectTechStat(r); };
    row->onClickBtnUpgrade = [this](Stat_Upgrade& r) { OnUpgradeTechStat(r); };
    // A step of a row's slide switches the connecting line on, so it is drawn once rows start to
    // move.
    row->callback = [this] { isUpdateLine = true; };
  }
  if (techDemo)
    techDemo->onClick = [this](int index) {
      if (index >= 0 && index < static_cast<int>(allStatUpgrade.size()))
        OnSelectTechStat(*allStatUpgrade[static_cast<std::size_t>(index)]);
    };
  for (const engine::Ref<Ability>& icon : allStatAbility)
    icon->onClick = [this](Ability& a) { OnSelectTechStatAbility(a); };
  EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate,
                                             [this](const std::optional<TypeResource>& resource) {
                                               // An event without a resource compares unequal and
                                               // is ignored, as are changes of other resources.
                                               if (resource == TypeResource::Gems) CheckFocusUpgradeButton();
                                             });
}

bool Tech_Basic::BackHome() const { return Board_TechLab::backBoard() == BoardID::BoardHome; }

void Tech_Basic::PlacePointer(engine::GameObject& target) {
  DisplayFx::FrameFromBehind(efxFocusButton, kFocusArrowPool, target);
}

void Tech_Basic::ShowTutorialPointer() {
  if (Tutorial::IndexTutorial() == kFirstPointStep) {
    // With no point in stat 0 the pointer goes to its upgrade button. If a point is already there,
    // the step moves on to 4 and the pointer goes to Back.
    if (Tech_Datas::GetTechStatPoints(0) == 0) {
      if (btnTechStatUpgrade1) PlacePointer(*btnTechStatUpgrade1);
    } else {
      Tutorial::SetIndexTutorial(kBackStep);
      if (btnBack) PlacePointer(*btnBack);
    }
  }
  // A delayed pointer from an earlier opening is cancelled, so that two never wait at once.
  if (pointBack) StopRoutine(pointBack);
  pointBack = {};
  if (Stage_Datas::StageTarget() == kBackPointerStage && Board_TechLab::backBoard() == BoardID::BoardStage)
    pointBack = StartRoutine(PointBackLater());
}

engine::Routine Tech_Basic::PointBackLater() {
  co_await engine::WaitForSeconds{kBackPointerDelay};
  if (btnBack) PlacePointer(*btnBack);
}

void Tech_Basic::Update() {
  const bool draw = isUpdateLine && currentIndexLine >= 0 && crtStat && techDemo && techDemo->parentDemoNew &&
                    currentIndexLine < techDemo->parentDemoNew->childCount();
  if (!lineRenderer) return;
  if (!draw) {
    // The active check makes the clearing happen once and not in each idle frame.
    if (lineRenderer->gameObject().activeSelf()) {
      lineRenderer->SetPositionCount(0);
      lineRenderer->gameObject().SetActive(false);
    }
    return;
  }
  const engine::Vector3 row = crtStat->transform().position();
  engine::Transform& slot = *techDemo->parentDemoNew->GetChild(currentIndexLine);
  // The line ends at the slot's first child when it has one. Reading it each frame keeps the end
  // on the slot while that grows and moves.
  engine::Vector3 end = slot.childCount() > 0 ? slot.GetChild(0)->position() : slot.position();
  end.z = -0.35f;
  lineRenderer->gameObject().SetActive(true);
  lineRenderer->SetPositionCount(3);
  // From the row's left edge to its slot beside it.
  lineRenderer->SetPosition(0, {row.x + Stat_Upgrade::kFaceLeft, row.y, -0.1f});
  lineRenderer->SetPosition(1, {row.x + Stat_Upgrade::kFaceLeft - 0.15f, row.y, -0.2f});
  lineRenderer->SetPosition(2, end);
}

void Tech_Basic::Init() {
  if (techPopupScript) techPopupScript->gameObject().SetActive(false);
  ShowTutorialPointer();
  ExpandOrHideMainPanel(true);
  // Appear ends in a slide to the unselected place, so it has to run before the selection below,
  // whose Show replaces that slide for the chosen row.
  for (const engine::Ref<Stat_Upgrade>& row : allStatUpgrade) row->Appear();
  isUpdateLine = false;
  currentIndexLine = -1;
  RefreshRows();
  SetStarProgress();
  CheckFocusUpgradeButton();
  // Cleared so that OnSelectTechStat does not return early when the stored row is the one selected
  // before the board closed.
  crtStat = nullptr;
  const int stat = TechLabActions::SelectedBasicStat();
  if (stat < static_cast<int>(allStatUpgrade.size())) OnSelectTechStat(*allStatUpgrade[static_cast<std::size_t>(stat)]);
}

void Tech_Basic::RefreshRows() {
  for (std::size_t i = 0; i < allStatUpgrade.size(); ++i) {
    // SetInfo stores the statIndex that SetPoints reads, so it goes first; the row's place in the
    // list is its stat.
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
  // Done before the early return, so pressing the selected row again still updates the glow, which
  // shows from 10 points.
  if (fxBtn) {
    fxBtn->SetActive(false);
    fxBtn->SetActive(Tech_Datas::GetTechStatPoints(row.statIndex) >= kGlowPoints);
  }
  if (crtStat == &row) return;
  if (techDemo) techDemo->OnClickSlot(row.statIndex);
  isUpdateLine = false;
  currentIndexLine = row.statIndex;
  if (crtStat) crtStat->Hide();
  crtStat = &row;
  TechLabActions::SetSelectedBasicStat(row.statIndex);
  row.Show();
  row.SetPoints();
  ShowStat(row.statIndex);
  SetListStatAbility();
  // The old description belonged to another stat, so the first icon is chosen again.
  if (!allStatAbility.empty()) OnSelectTechStatAbility(*allStatAbility.front());
}

void Tech_Basic::SetListStatAbility() {
  if (!crtStat) return;
  const auto& abilities = TechAbilities::All();
  if (crtStat->statIndex >= static_cast<int>(abilities.size())) return;
  const auto& list = abilities[static_cast<std::size_t>(crtStat->statIndex)].listDatas;
  const int level = Tech_Datas::GetTechStatLevel(crtStat->statIndex);
  // Stops at the shorter of icons and table entries. Icon i is open while i is below the stat
  // level: level 3 opens 0, 1 and 2.
  for (std::size_t i = 0; i < allStatAbility.size() && i < list.size(); ++i)
    allStatAbility[i]->SetAbility(list[i].Sprite, list[i].Level, static_cast<int>(i) < level);
}

void Tech_Basic::OnSelectTechStatAbility(Ability& icon) {
  if (!crtStat) return;
  // The icon's place in the list is the ability's index within the selected stat.
  const auto index = static_cast<int>(
      std::find_if(allStatAbility.begin(), allStatAbility.end(), [&icon](const auto& a) { return a.get() == &icon; }) -
      allStatAbility.begin());
  if (abiSelected) abiSelected->transform().SetPosition(icon.transform().position());
  SetText(textAbiName, Tech_Datas::GetStringAbiName(crtStat->statIndex, index, TechAbilities::All()));
  SetText(textAbiInfo, Tech_Datas::GetStringAbiInfo(crtStat->statIndex, index, TechAbilities::All()));
}

void Tech_Basic::ExpandOrHideMainPanel(bool hide) {
  // True always collapses the panel; false flips its present state.
  expanded = hide ? false : !expanded;
  if (expanded && fxBtn) fxBtn->SetActive(false);
  if (expanded && crtStat) {
    // Expanding counts as having seen the new ability, so its flag is cleared along with the dot.
    TechLabActions::SetNewAbility(crtStat->statIndex, false);
    if (dotFocus) dotFocus->SetActive(false);
  }
  if (parentAbilities) parentAbilities->SetActive(expanded);
  if (parentDisplayStats) parentDisplayStats->SetActive(!expanded);
}

void Tech_Basic::OnUpgradeTechStat(Stat_Upgrade& row) {
  if (crtStat != &row) return;
  // Read before the purchase, so the pointer is still hidden if buying moves the tutorial on.
  const bool firstPointStep = Tutorial::IndexTutorial() == kFirstPointStep;
  const TechLabActions::PointResult result = TechLabActions::BuyBasicPoint(row.statIndex, BackHome());
  switch (result.outcome) {
    case TechLabActions::Outcome::AtCap: OnPressedButtonUpgrageTechLab(); return;
    case TechLabActions::Outcome::NotEnoughCoins: Popup_Notices::NoCoins([this] { RebuildTalents(); }); return;
    case TechLabActions::Outcome::ClosedByVip: return;
    case TechLabActions::Outcome::Bought: break;
  }
  if (firstPointStep && efxFocusButton) efxFocusButton->SetActive(false);
  row.SetPoints();
  row.SetLevelAndPrice();
  ShowStat(row.statIndex);
  SetListStatAbility();
  // A negative index means that the point opened no ability.
  if (result.newAbility >= 0 && techPopupScript)
    techPopupScript->SetNoticeInfo(row.statIndex, result.newAbility, TechAbilities::All());
}

void Tech_Basic::OnPressedButtonUpgrageTechLab() {
  isOpenUpgrade() = true;
  if (techPopupScript)
    techPopupScript->SetNoticeInfo([this](int index) { OnAcceptToUpgrade(index); },
                                   [this] {
                                     CheckFocusUpgradeButton();
                                     RebuildTalents();
                                   });
}

void Tech_Basic::OnAcceptToUpgrade(int index) {
  const auto refresh = [this] {
    RefreshRows();
    RebuildTalents();
    SetListStatAbility();
    if (crtStat) ShowStat(crtStat->statIndex);
    CheckFocusUpgradeButton();
    SetStarProgress();
  };
  if (index != kGemUpgrade) {
    // `refresh` is captured by copy because the purchase can come after this method has returned;
    // until then nothing has changed, so nothing is redrawn.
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
  if (!techStarProgress) return;
  // The bar fills from its left end.
  const float fill = TechLabActions::StarProgress();
  engine::Transform& bar = techStarProgress->transform();
  bar.SetLocalScale({fill, 1, 1});
  // Scaling is about the centre, so the bar shifts left by half of what is missing: at fill 0.25
  // it moves by 0.375 of its full width and its left end stays at minus half.
  bar.SetLocalPosition({-kStarBarWidth * (1 - fill) / 2, bar.localPosition().y, bar.localPosition().z});
}

void Tech_Basic::CheckFocusUpgradeButton() {
  if (dotFocusUpgrade) dotFocusUpgrade->SetActive(TechLabActions::CanUpgradeLab() && !isOpenUpgrade());
}
