/*
 * Shows the drone grid and the selected drone's details, and turns taps into DroneActions calls.
 * Refresh redraws the cells, uses up any pending request from DronesRequest and ends in Select,
 * which sets selectedId and then updates the buttons, texts, demo and prices that all read it.
 * Grid indexes refer to allDataPlayers, whose order matches the cells; demo children and star
 * ratings go by id offset instead. Several displays run as routines, so each is stopped before it
 * is started again. Scene references are mostly optional and tested before use.
 */
#include "game/upgrades/drones_board/Board_Drones.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/cells/Cell.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/drones_hub/DronesRequest.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/ship/skills/Player_Ability.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/upgrades/board_fx/DisplayFx.h"

using language::LanguageManager;
using Morvix::Utility::FormatText;
using S = Drone_Saved_Datas;
using engine::SetText;

namespace {

void ShowLabel(const engine::Ref<engine::TextLabel>& label, bool shown) {
  if (label) label->gameObject().SetActive(shown);
}

engine::Sprite SkillSprite(int id) { return engine::Sprite::Named("Datas/Ability/Drone/DA-" + std::to_string(id)); }

// An id outside the table takes the rank at the nearest end.
int StartRank(int id) {
  return Drone_Get_Datas::StartRanks[static_cast<std::size_t>(
      std::clamp(id - Drone_Get_Datas::kFirstDrone, 0, Drone_Get_Datas::kDrones - 1))];
}

int Rank(int id) { return std::clamp(S::GetDroneRank(id), 0, Drone_Get_Datas::MAX_RANK_INDEX); }

}  // namespace

// The frame follows the stored rank once owned, so rank 2 asks for Cell_Rank2.
engine::Sprite Board_Drones::CellSprite(int id) {
  return engine::Sprite::Named(S::IsDroneUnlocked(id) ? "Cell_Rank" + std::to_string(S::GetDroneRank(id))
                                                      : "Cell_Locked");
}

engine::Sprite Board_Drones::DroneSprite(int id) { return engine::Sprite::Named("Drone_" + std::to_string(id)); }

// These three return references into DronesRequest, so assigning through them changes the shared
// request that another screen fills in before opening this one.
int& Board_Drones::slotDefault() { return DronesRequest::slotDefault(); }
BoardID& Board_Drones::backBoard() { return DronesRequest::backBoard(); }
bool& Board_Drones::goTrial() { return DronesRequest::goTrial(); }

std::string Board_Drones::GetDroneStringName(int id) {
  return LanguageManager::GetText("txt_drone_name_" + std::to_string(id));
}

void Board_Drones::Awake() {
  // The order is fixed here once, and every grid index used later relies on it.
  allDataPlayers = DroneCatalogue::GridOrder();
  EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, [this] {
    // The event can arrive before anything is selected, when selectedId is still 0 and has no
    // label to show.
    if (selectedId) SetText(textUnlockNow, DroneActions::UnlockNowLabel(selectedId));
  });
}

void Board_Drones::OpenBoard() {
  // Recorded before Refresh, which starts asking about star offers.
  if (!Drone_Get_Datas::IsOpenBoardDrone()) Drone_Get_Datas::SetIsOpenBoardDrone(1);
  gameObject().SetActive(true);
  // Opened for one wingman slot (the home board's Left and Right drone buttons), the title says
  // which; opened for none, it is the hangar's own.
  const int slot = slotDefault();
  // The slot has to be read before Refresh, which sets the request back to -1.
  if (textTitle)
    textTitle->SetText(
        LanguageManager::GetText(slot == 0 || slot == 1 ? DronesRequest::kSlotKeys[slot] : "txt_drones"));
  Refresh();
}

void Board_Drones::CloseBoard() {
  HideFocus();
  gameObject().SetActive(false);
}

// Closes one layer per press: the select popup, the craft popup, the notice, the skill panel, and
// only then the board.
void Board_Drones::Escape() {
  Popup_Notices* notice = Popup_Notices::Shared();
  if (popupPlayer && popupPlayer->activeSelf()) OnPressedButtonExitPopupSelect();
  else if (popupCraft && popupCraft->activeSelf()) OnPressedButtonExitCraftPopup();
  else if (notice && notice->gameObject().activeSelf()) notice->OnPressedButtonExit();
  else if (expanded_) OnPressedButtonTip();  // the skill panel folds away before the board closes
  else OnPressedButtonBack();
}

int Board_Drones::GetIndexCell(int id) const {
  for (std::size_t i = 0; i < allDataPlayers.size(); ++i)
    if (allDataPlayers[i].id == id) return static_cast<int>(i);
  // An unknown id, including the 0 of a board with nothing selected yet, falls back to the first
  // cell.
  return 0;
}

void Board_Drones::DrawCell(int gridIndex) {
  // Only the cell count is checked here; Refresh also bounds the index by the catalogue.
  if (gridIndex < 0 || gridIndex >= static_cast<int>(cells.size())) return;
  const DroneCatalogue::Player_Info& entry = allDataPlayers[static_cast<std::size_t>(gridIndex)];
  Cell& cell = *cells[static_cast<std::size_t>(gridIndex)];
  const bool owned = S::IsDroneUnlocked(entry.id);
  // The level is passed for owned drones and for the first cell even while it is locked; the
  // others get -1.
  cell.SetCell(entry.id, engine::Sprite::Named(entry.Sprite), owned, CellSprite(entry.id), false,
               DroneActions::GetStatus(entry.id),
               entry.Actived && (owned || gridIndex == 0) ? S::GetDroneLevel(entry.id) : -1);
  if (gridIndex > 0) cell.SetCell(entry.Actived);
  cell.SetStars(entry.Actived ? entry.Star : -1, false);
  const int stars = Drone_Get_Datas::GetUnlockStarCost(entry.id);
  // Drawing a cell can start an offer's clock, because IsStarOfferRunning stamps the start the
  // first time it is asked.
  const bool offer =
      !owned && DroneActions::HasStarOffer(entry.id) && stars > 0 && DroneActions::IsStarOfferRunning(entry.id);
  // The cell is given a way to redraw the whole board, and an empty label when no offer runs.
  cell.SetStatusUnlock([this] { Refresh(); }, offer ? FormatText("{0}<sprite=3>", {std::to_string(stars)}) : "");
}

void Board_Drones::Refresh() {
  Show(popupPlayer, false);
  // The craft request works once: the flag is cleared before the popup is set up, so the next
  // Refresh closes the popup.
  if (activeCraft) {
    activeCraft = false;
    SetPopupCraft();
  } else {
    Show(popupCraft, false);
  }
  for (int i = 0; i < static_cast<int>(cells.size()) && i < static_cast<int>(allDataPlayers.size()); ++i) DrawCell(i);
  // A slot request wins over a trial request and is cleared once read. It selects the drone in
  // that slot, or the first cell when the slot is empty; a trial request pending at the same time
  // waits for a later Refresh.
  if (slotDefault() >= 0) {
    const int id = S::GetDroneUsed(slotDefault());
    slotDefault() = -1;
    selectedId = 0;
    Select(id > 0 ? GetIndexCell(id) : 0);
  } else if (goTrial()) {
    goTrial() = false;
    int trial = -1;
    // The loop does not stop at a match, so with several drones on trial the last one in grid
    // order is selected.
    for (std::size_t i = 0; i < allDataPlayers.size(); ++i)
      if (S::IsOnTrial(allDataPlayers[i].id)) trial = static_cast<int>(i);
    Select(trial >= 0 ? trial : GetIndexCell(selectedId));
  } else {
    Select(GetIndexCell(selectedId));
  }
  TutorialStepOneOnRefresh();
  // Refresh can run many times while the board is open, so the earlier checks are stopped to keep
  // one of each running.
  if (upgradeDrone1) StopRoutine(upgradeDrone1);
  if (unlockDrone2) StopRoutine(unlockDrone2);
  upgradeDrone1 = StartRoutine(CheckUpgradeDrone1());
  unlockDrone2 = StartRoutine(CheckUnlockDrone2());
}

// The first tap on a cell selects it and a second tap equips the drone. The index is not checked,
// so it must lie within the catalogue.
void Board_Drones::OnPressedButtonCell(int gridIndex) {
  const int id = allDataPlayers[static_cast<std::size_t>(gridIndex)].id;
  if (id != selectedId) {
    Select(gridIndex);
    return;
  }
  if (!S::IsDroneUnlocked(id)) return;
  const int slot = DroneActions::QuickEquipSlot(id);
  // No slot to fill means both are taken or this drone is already equipped, so the select popup
  // takes over.
  if (slot < 0) {
    OnPressedButtonSelect();
    return;
  }
  const int old = S::GetDroneUsed(slot);
  DroneActions::SetPlayerUsed(slot, id);
  if (old > 0) Redraw(old);
  Redraw(id);
  // Equipping changes which of the select and remove buttons applies, so the buttons are set
  // again.
  SetActiveButtons();
}

void Board_Drones::Select(int gridIndex) {
  // Set before anything else, because the calls below read selectedId rather than take the index.
  selectedId = allDataPlayers[static_cast<std::size_t>(gridIndex)].id;
  if (cellSelected && gridIndex < static_cast<int>(cells.size()))
    cellSelected->transform().SetPosition(cells[static_cast<std::size_t>(gridIndex)]->transform().position());
  SetActiveButtons();
  SetPlayerInfo();
  SetPlayerDemo();
  SetupMainPanel();
  SetUpgradeCost();
  SetText(textUnlock, DroneActions::UnlockLabel(selectedId));
  SetText(textUnlockNow, DroneActions::UnlockNowLabel(selectedId));
  // Switching the object off and on restarts its effect for the new selection.
  if (tipFx) {
    tipFx->SetActive(false);
    tipFx->SetActive(true);
  }
  CheckFocus();
}

void Board_Drones::SetPlayerInfo() {
  const int id = selectedId;
  if (textDispRank) {
    textDispRank->SetText(DroneActions::GetDroneStringRank(id));
    if (static_cast<std::size_t>(Rank(id)) < allRankColors.size())
      textDispRank->SetColor(allRankColors[static_cast<std::size_t>(Rank(id))]);
  }
  // Without the stop, quick taps would leave two routines typing different names into the same
  // label.
  if (changeNameCoroutine) StopRoutine(changeNameCoroutine);
  changeNameCoroutine = StartRoutine(DisplayFx::TypeIn(textDispName, GetDroneStringName(id)));
  if (setStarCoroutine) StopRoutine(setStarCoroutine);
  setStarCoroutine = StartRoutine(IESetStars(id));
  UpdateInfomations();
}

// Hides all the stars, then reveals them one by one, 0.1 seconds apart.
engine::Routine Board_Drones::IESetStars(int id) {
  for (const engine::Ref<engine::SpriteRenderer>& star : allStars)
    if (star) star->gameObject().SetActive(false);
  const std::vector<DroneCatalogue::Player_Info>& catalogue = DroneCatalogue::allPlayers();
  // Relies on allPlayers being in id order, unlike the grid's own list.
  const int index = id - Drone_Get_Datas::kFirstDrone;
  const float rating =
      index >= 0 && index < static_cast<int>(catalogue.size()) ? catalogue[static_cast<std::size_t>(index)].Star : 0.f;
  for (std::size_t j = 0; j < allStars.size(); ++j) {
    const engine::Ref<engine::SpriteRenderer>& star = allStars[j];
    const float left = rating - static_cast<float>(j);
    // For a rating of 2.5, stars 0 and 1 have 2.5 and 1.5 left and show whole, star 2 has 0.5 left
    // and shows half, and star 3 stays hidden. A rating of 3 leaves exactly 1 for star 2, which
    // counts as whole.
    const bool half = left >= 0.5f && left < 1;
    const bool shown = half || rating - 0.5f > static_cast<float>(j);
    if (star) {
      // A half star is drawn at half width and full height, and its first child must match or it
      // would stick out.
      const engine::Vector2 size{half ? kStarSize / 2 : kStarSize, kStarSize};
      star->SetSize(size);
      if (star->transform().childCount() > 0)
        if (auto* inner = star->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>())
          inner->SetSize(size);
      star->gameObject().SetActive(shown);
    }
    co_await engine::WaitForSeconds{0.1f};
  }
}

void Board_Drones::SetPlayerDemo() {
  // The demo objects must be children in id order: child 0 belongs to the first drone.
  if (parentPlayerDemo)
    for (int k = 0; k < parentPlayerDemo->childCount(); ++k)
      parentPlayerDemo->GetChild(k)->gameObject().SetActive(k == selectedId - Drone_Get_Datas::kFirstDrone);
  SetAbilityInfo(selectedId, Rank(selectedId) - 2);
}

// Each new selection starts with the skill panel folded, whatever state the last one left it in.
void Board_Drones::SetupMainPanel() {
  if (panelMain) panelMain->SetLocalPosition(panelTopPosition);
  expanded_ = false;
  Show(tipCover, false);
  if (arrowRenderer) arrowRenderer->SetFlipY(false);
  if (parentAbilities) parentAbilities->gameObject().SetActive(false);
  const engine::Sprite skill = SkillSprite(selectedId);
  for (const engine::Ref<engine::SpriteRenderer>& icon : allIconAbilityLevels)
    if (icon) icon->SetSprite(skill);
  if (iconSkillRenderer) iconSkillRenderer->SetSprite(skill);
}

// Skill levels count from 0, and the shown rank is the level plus the drone's start rank. With a
// start rank of 2, level 1 reads as rank 3 and takes the description ending in _2.
void Board_Drones::SetAbilityInfo(int id, int skillLevel) {
  const int start = StartRank(id);
  const int rank = std::clamp(skillLevel + start, 0, Drone_Get_Datas::MAX_RANK_INDEX);
  SetText(textAbiName, FormatText("<color=#F7E257>{0}</color>",
                                  {LanguageManager::GetText("txt_droneability_name_" + std::to_string(id))}));
  if (textAbiTip) {
    textAbiTip->SetText(FormatText("<color=#F7E257>{0}</color><size=6> {1}</size>",
                                   {LanguageManager::GetText("txt_dronetiprank"), DroneActions::GetStringRank(rank)}));
    if (static_cast<std::size_t>(rank) < allRankColors.size())
      textAbiTip->SetColor(allRankColors[static_cast<std::size_t>(rank)]);
  }
  SetText(textAbiInfo, LanguageManager::GetText("txt_droneability_desc_" + std::to_string(id) + "_" +
                                                std::to_string(skillLevel + 1)));
  // A level below 0, as for a drone under rank 2, has no ability button, so the marker stays where
  // it is.
  if (fxAbiSelected && parentAbilities && skillLevel >= 0 && skillLevel < parentAbilities->childCount())
    fxAbiSelected->transform().SetPosition(parentAbilities->GetChild(skillLevel)->position());
  if (playerAbiAttack) playerAbiAttack->DemoDroneSkill(id, skillLevel + 2);
  if (skillEfx) {
    skillEfx->SetActive(false);
    skillEfx->SetActive(true);
  }
}

void Board_Drones::OnPressedButtonTip() {
  if (expanded_) {
    if (panelMain) panelMain->SetLocalPosition(panelTopPosition);
    // An ability button may have put another level's text on show, so folding restores the one for
    // the drone's own rank.
    SetAbilityInfo(selectedId, Rank(selectedId) - 2);
  } else if (panelMain) {
    panelMain->SetLocalPosition(panelBotPosition);
  }
  // The branch above tests the old state, so the flag flips only after it; the lines below use the
  // new one.
  expanded_ = !expanded_;
  if (arrowRenderer) arrowRenderer->SetFlipY(expanded_);
  if (parentAbilities) parentAbilities->gameObject().SetActive(expanded_);
  Show(tipCover, expanded_);
  Show(tipFx, !expanded_);
}

void Board_Drones::OnPressedButtonAbility(int skillLevel) { SetAbilityInfo(selectedId, skillLevel); }

void Board_Drones::OnPressedButtonTry() { Show(popupTryNow, true); }
void Board_Drones::OnPressedButtonExitPopupTry() { Show(popupTryNow, false); }

// Hides or clears right away what does not suit the new drone, then leaves filling in the new
// content to the fade.
void Board_Drones::UpdateInfomations() {
  const bool owned = S::IsDroneUnlocked(selectedId);
  if (owned) {
    SetText(text_Description, "");
  } else {
    ShowLabel(textDispLevel, false);
    ShowLabel(textDispDamage, false);
    ShowLabel(textDispAbiInfo, false);
    Show(parentExp, false);
  }
  if (fadeDisplayerCoroutine) StopRoutine(fadeDisplayerCoroutine);
  // The callback reads selectedId when it runs, not when the fade starts, so it fills in whichever
  // drone is selected by then.
  fadeDisplayerCoroutine =
      StartRoutine(DisplayFx::FadeCovers({lightCoverRenderer, rankLightCoverRenderer}, [this] { RefreshContent(); }));
}

void Board_Drones::RefreshContent() {
  const int id = selectedId;
  const bool owned = S::IsDroneUnlocked(id);
  if (cardProgressRenderer) {
    // Only the width follows the cards held; the height set in the scene is kept.
    const engine::Vector2 size = cardProgressRenderer->size();
    cardProgressRenderer->SetSize({kCardBarWidth * DroneActions::CardFill(id), size.y});
  }
  SetText(textCardProgress, DroneActions::CardText(id));
  Show(dotCraft, DroneActions::CanEvolve(id));
  // A locked drone gets its description only. Its level, attack and experience were hidden by
  // UpdateInfomations and stay so.
  if (!owned) {
    SetText(text_Description, LanguageManager::GetText("txt_drone_desc_" + std::to_string(id)));
    return;
  }
  if (iconDARenderers.size() > 1 && iconDARenderers[1]) iconDARenderers[1]->SetSprite(SkillSprite(id));
  if (iconSkillRenderer) iconSkillRenderer->SetSprite(SkillSprite(id));
  SetText(textDispLevel,
          "Lvl. " + std::to_string(S::GetDroneLevel(id)) + "/" + std::to_string(DroneActions::GetMaxLevel(id)));
  SetText(textDispDamage, DroneActions::GetPlayerPower(id));
  // Descriptions are numbered from the start rank: a drone still at that rank uses the one ending
  // in _1.
  SetText(textDispAbiInfo, LanguageManager::GetText("txt_droneability_desc_" + std::to_string(id) + "_" +
                                                    std::to_string(Rank(id) - StartRank(id) + 1)));
  ShowLabel(textDispLevel, true);
  ShowLabel(textDispDamage, true);
  ShowLabel(textDispAbiInfo, true);
  Show(parentExp, true);
}

void Board_Drones::SetUpgradeCost() {
  const int id = selectedId;
  // A new level can reach the cap, which swaps the level-up buttons for the craft button.
  SetActiveButtons();
  const DroneActions::LevelCosts costs = DroneActions::CostsOf(id);
  if (expProgressRenderer) expProgressRenderer->SetSize({kExpBarWidth * costs.expFill, kExpBarHeight});
  // The first levels cost nothing: the buttons say so rather than offer them for "0".
  const std::string free = LanguageManager::GetText("txt_free");
  // An experience price of 0 marks a free level, and CostsOf reports a full bar for it.
  SetText(textExpProgress,
          costs.exp == 0 ? free : NumberText::Grouped(S::GetDroneExp()) + "/" + NumberText::Grouped(costs.exp));
  SetText(textUpgradeCostCoins, costs.coins == 0 ? "+1 lvl " + free
                                                 : "+1 lvl <sprite=0> " + NumberText::Grouped(costs.coins));
  SetText(textUpgradeCostGems, "+1 lvl <sprite=1> " + NumberText::Grouped(costs.gems));
  const bool owned = S::IsDroneUnlocked(id);
  // Written directly as well as in RefreshContent, so a level-up shows at once without running the
  // fade.
  if (owned) {
    SetText(textDispLevel,
            "Lvl. " + std::to_string(S::GetDroneLevel(id)) + "/" + std::to_string(DroneActions::GetMaxLevel(id)));
    SetText(textDispDamage, DroneActions::GetPlayerPower(id));
  }
  const int index = GetIndexCell(id);
  // Keeps the grid cell in step with the panel; a drone not owned passes -1.
  if (index < static_cast<int>(cells.size()))
    cells[static_cast<std::size_t>(index)]->SetLv(owned ? S::GetDroneLevel(id) : -1);
}

// Derives every button from ownership, cap, equipped slot and trial state, so it can be called
// again after any change. An owned drone below its cap gets the two level-up buttons, and at the
// cap the craft button instead.
void Board_Drones::SetActiveButtons() {
  const int id = selectedId;
  const bool owned = S::IsDroneUnlocked(id);
  const bool belowCap = S::GetDroneLevel(id) < DroneActions::GetMaxLevel(id);
  const bool equipped = !DroneActions::GetStatus(id).empty();
  Show(btnTry, !owned);
  Show(btnUpByCoins, owned && belowCap);
  Show(btnUpByGems, owned && belowCap);
  Show(btnCraft2, owned && !belowCap);
  Show(btnRemove, equipped);
  // A drone on trial can be equipped without being owned.
  Show(btnSelect, !equipped && (owned || S::IsOnTrial(id)));
  if (btnOpenCraftRenderer)
    btnOpenCraftRenderer->material().SetFloat(engine::Material::kEffectAmount, owned ? 0.f : 1.f);
  const bool gemUnlock = !owned && !Drone_Get_Datas::IsNoUnlockGem(id);
  Show(btnUnlockNow, gemUnlock);
  if (checkButton) StopRoutine(checkButton);
  // The handle is cleared because the branch below may start no new countdown.
  checkButton = {};
  if (owned || !DroneActions::HasStarOffer(id)) {
    SetText(textTimeStars, "");
    Show(btnUnlock, false);
  } else {
    // The star button is left to the routine, which shows or hides it according to the time left.
    checkButton = StartRoutine(CheckUnlockStarButton(id));
  }
  // The first ability opens at rank 2: at rank 4 the level is 2, so buttons 0 to 2 are opaque and
  // later ones stay at 0.4. A drone not owned has them all dimmed.
  const int skillLevel = Rank(id) - 2;
  for (std::size_t i = 0; i < allAbilityButtons.size(); ++i) {
    if (!allAbilityButtons[i]) continue;
    const float alpha = owned && skillLevel >= static_cast<int>(i) ? 1.f : 0.4f;
    for (engine::SpriteRenderer* sprite : allAbilityButtons[i]->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      engine::Color color = sprite->color();
      color.a = alpha;
      sprite->SetColor(color);
    }
  }
}

// Polls the offer ten times a second for the id it was started with, so a new selection needs a
// new routine. It waits in real time, so a scaled or paused game clock does not slow the
// countdown.
engine::Routine Board_Drones::CheckUnlockStarButton(int id) {
  const std::string prefix = LanguageManager::GetText("txt_offer_ends") + ": ";
  while (true) {
    const CountdownText left = DroneActions::StarOfferLeft(id);
    Show(btnUnlock, !left.text.empty());
    // Empty text means the offer is over or the drone is now owned; the button was hidden just
    // above and the routine ends.
    if (left.text.empty()) co_return;
    const engine::Color color = left.red ? engine::Color::red() : engine::Color::white();
    if (textTimeStars) {
      textTimeStars->SetText(left.text);
      textTimeStars->SetColor(color);
    }
    if (textTimeOnPopup) {
      textTimeOnPopup->SetText(prefix + left.text);
      textTimeOnPopup->SetColor(color);
    }
    co_await engine::WaitForSecondsRealtime{0.1f};
  }
}

void Board_Drones::OnPressedButtonBack() {
  // The return target goes into the event before it is reset, so a caller's choice of board holds
  // for one Back only and the next defaults to home.
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(backBoard(), LoadBoardMode::Single));
  backBoard() = BoardID::BoardHome;
}
