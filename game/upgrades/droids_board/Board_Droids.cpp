/*
 * Drives the droid board around one selected id. Select updates the buttons, avatar and prices at
 * once, while one routine types the name and another fades the light covers, swapping the
 * remaining texts when they are opaque. Button presses go to DroidActions, and the outcome decides
 * between a notice, a video, a star animation and a redraw. CheckFocus then moves the tap hint
 * between the first cell and the unlock button, following selection and ownership.
 */
#include "game/upgrades/droids_board/Board_Droids.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/Network.h"
#include "game/hangar/cells/Cell.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/droids/Droid_Data_Balance.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/upgrades/board_fx/DisplayFx.h"
#include "game/upgrades/droids/DroidActions.h"

using language::LanguageManager;
using D = Droid_Data_Balance;
using Outcome = DroidActions::Outcome;
using engine::SetText;

namespace {

// Local places of the focus ring on the first cell and on the unlock button. TakeMark uses them
// only when it takes a new ring.
constexpr engine::Vector3 kCellRing{0.845f, 0.875f, -0.1f}, kUnlockRing{1.85f, 0.65f, -0.1f};

}  // namespace

void Board_Droids::OpenBoard() {
  gameObject().SetActive(true);
  SetText(textTip, LanguageManager::GetText("txt_droid_tip"));
  selectedId = 0;
  for (int i = 1; i < static_cast<int>(cells.size()); ++i) DrawCell(i);
  if (!cells.empty()) DrawCell(0);
  // Select does not skip an unchanged selection, so reopening rebuilds the display whatever was
  // selected before.
  Select(0);
  if (panelMain) panelMain->SetLocalPosition(panelTopPosition);
  // The flag, the panel's place, the cover and the arrow describe one state and are reset
  // together; OnPressedButtonTip relies on them agreeing.
  expanded_ = false;
  Show(tipCover, false);
  if (arrowRenderer) arrowRenderer->SetFlipY(false);
  SetPrices();
}

void Board_Droids::CloseBoard() {
  // GiveBack also empties the cell's reference, so the next opening takes a ring from the pool
  // again instead of using one that was returned.
  for (const engine::Ref<Cell>& cell : cells)
    if (cell) DisplayFx::GiveBack(cell->focus);
  gameObject().SetActive(false);
}

void Board_Droids::DrawCell(int gridIndex) {
  if (gridIndex < 0 || gridIndex >= static_cast<int>(cells.size()) || gridIndex >= static_cast<int>(listAvatars.size()))
    return;
  const int id = indexDefault + gridIndex;
  const bool owned = D::IsBought(id);
  // Frame 0 is for a droid not owned, and an owned one uses its rank plus one: rank 2 takes frame
  // 3. A frame beyond the list gives an empty sprite.
  const std::size_t frame = owned ? static_cast<std::size_t>(D::GetDroidRank(id)) + 1 : 0;
  cells[static_cast<std::size_t>(gridIndex)]->SetCell(
      id, listAvatars[static_cast<std::size_t>(gridIndex)], owned,
      frame < listCellSprites.size() ? listCellSprites[frame] : engine::Sprite{}, false, "", -1);
}

void Board_Droids::OnPressedButtonCell(int gridIndex) {
  // Pressing the selected cell again must not restart the typing and the fade.
  if (indexDefault + gridIndex == selectedId) return;
  Select(gridIndex);
}

void Board_Droids::Select(int gridIndex) {
  if (gridIndex < 0 || gridIndex >= static_cast<int>(cells.size())) return;
  // Set before the calls below, because SetButtons, SetPrices, CheckFocus and the fade's midpoint
  // read the selection from here.
  selectedId = indexDefault + gridIndex;
  if (cellSelected)
    cellSelected->transform().SetPosition(cells[static_cast<std::size_t>(gridIndex)]->transform().position());
  SetButtons();
  // A negative rank is raised to 0 before the cast, which would otherwise turn it into a huge
  // index.
  const std::size_t rank = static_cast<std::size_t>(std::max(D::GetDroidRank(selectedId), 0));
  if (textDispRank) {
    // The name index stops at 6, while a rank without a colour leaves the label's colour as it
    // was.
    textDispRank->SetText(Player_Get_Datas::listRankStrings[std::min<std::size_t>(rank, 6)]);
    if (rank < allRankColors.size()) textDispRank->SetColor(allRankColors[rank]);
  }
  // Two typing routines left running would write different names into the same label in turn.
  if (changeNameCoroutine) StopRoutine(changeNameCoroutine);
  changeNameCoroutine = StartRoutine(
      DisplayFx::TypeIn(textDispName, LanguageManager::GetText("txt_droid_name_" + std::to_string(selectedId))));
  RestartFade();
  if (avatarRenderer && static_cast<std::size_t>(gridIndex) < listAvatars.size())
    avatarRenderer->SetSprite(listAvatars[static_cast<std::size_t>(gridIndex)]);
  SetPrices();
  CheckFocus();
}

void Board_Droids::RestartFade() {
  // Stopping the earlier fade keeps it from working the same covers as the new one. The midpoint
  // reads the selection when it runs, not when the fade starts, so quick presses end on the last
  // droid chosen.
  if (fadeDisplayerCoroutine) StopRoutine(fadeDisplayerCoroutine);
  fadeDisplayerCoroutine =
      StartRoutine(DisplayFx::FadeCovers({lightCoverRenderer, rankLightCoverRenderer}, [this] { RefreshContent(); }));
}

void Board_Droids::SetButtons() {
  const bool owned = D::IsBought(selectedId);
  Show(btnUpByCoins, owned);
  Show(btnUpByGems, owned);
  Show(btnUnlock, !owned);
}

void Board_Droids::RefreshContent() {
  const int id = selectedId;
  SetText(textDispInfo, LanguageManager::GetText("txt_droid_info_" + std::to_string(id)));
  SetText(textDispLevel, "Lvl. " + std::to_string(D::GetDroidLevel(id)) + "/" + std::to_string(maxLevel));
  SetText(textDispDamage, DroidActions::AttackText(id));
  // The unlock label is left alone for an owned droid, whose unlock button SetButtons hides.
  if (!D::IsBought(id)) SetText(textUnlock, DroidActions::UnlockText(id));
}

void Board_Droids::SetPrices() {
  SetText(textUpgradeCostCoins, DroidActions::CoinPriceText(selectedId));
  SetText(textUpgradeCostGems, DroidActions::GemPriceText(selectedId));
  // RefreshContent writes the level too, but after a selection or a level-up it waits for the
  // covers; here the number changes at once.
  SetText(textDispLevel, "Lvl. " + std::to_string(D::GetDroidLevel(selectedId)) + "/" + std::to_string(maxLevel));
}

void Board_Droids::OnPressedButtonUpByCoins() { AfterLevelUp(DroidActions::LevelUpByCoins(selectedId)); }

void Board_Droids::OnPressedButtonUpByGems() { AfterLevelUp(DroidActions::LevelUpByGems(selectedId)); }

// Refused shows a notice only for missing coins or gems, so a droid at the cap gets neither notice
// nor fade. The prices are rewritten after every outcome.
void Board_Droids::AfterLevelUp(DroidActions::Outcome outcome) {
  DisplayFx::Refused(outcome);
  if (outcome == Outcome::Done) RestartFade();
  SetPrices();
}

void Board_Droids::OnPressedButtonOpenPopupUnlock() {
  const int id = selectedId;
  const int price = D::GetUnlockCost(id);
  SetText(textPopupUnlockHeader, LanguageManager::GetText("txt_droid_unlock_header"));
  SetText(textPopupUnlockCondition, LanguageManager::GetText("txt_fortification_condition") + ": <sprite=3> " +
                                        std::to_string(GameDatas::StarCount()) + "/" +
                                        std::to_string(D::GetUnlockStarCost(id)));
  // A price of 0 means the droid is paid for with a video, so the button shows the video label
  // instead of a gem amount.
  SetText(textPopupUnlockCost, price > 0
                                   ? LanguageManager::GetText("txt_unlocknow") + " <sprite=1> " + std::to_string(price)
                                   : "<sprite=4> " + LanguageManager::GetText("txt_unlock"));
  SetText(textPopupUnlockEffect, LanguageManager::GetText("txt_droid_unlock_effect"));
  const auto index = static_cast<std::size_t>(id - indexDefault);
  // An id below the first one would wrap to a huge index and fail this test too.
  if (popupUnlockIconRenderer && index < listAvatars.size()) popupUnlockIconRenderer->SetSprite(listAvatars[index]);
  Show(popupUnlock, true);
}

// The free droid's video: the droid is the reward; without a video the notice says why.
void Board_Droids::UnlockByVideo() {
  if (!AdsCaller::IsRewardedVideoReady()) {
    // The connection only selects the wording: no video available, or no internet.
    const bool online = Network::InternetAccess();
    if (Popup_Notices* notice = Popup_Notices::Shared())
      notice->SetPopup(LanguageManager::GetText(online ? "txt_novideo" : "txt_nointernet"),
                       LanguageManager::GetText(online ? "txt_novideo_desc" : "txt_nointernet_desc"), {}, {}, true);
    return;
  }
  // The id is captured so that the reward goes to the droid chosen when the video started, even if
  // the selection changes meanwhile.
  const int id = selectedId;
  AdsCaller::ShowRewardedVideo(AdPos::BoardItems, nullptr, [this, id](bool watched) {
    if (!watched) return;
    DroidActions::UnlockAfterVideo(id);
    // Finish works on the current selection, so it runs only if that is still the rewarded droid.
    if (id == selectedId) Finish();
  });
}

void Board_Droids::OnPressedButtonUnlock() {
  // Only Done has changed anything at this point. NeedsVideo finishes later, in the video's
  // callback, and an owned droid falls to the default.
  switch (DroidActions::Unlock(selectedId)) {
    case Outcome::Done: Finish(); return;
    case Outcome::NeedsVideo: UnlockByVideo(); return;
    case Outcome::NoGems: Popup_Notices::NoGems({}); return;
    case Outcome::NoStars:
      if (animStarConditionTex) animStarConditionTex->SetTrigger("Pop");
      return;
    default: return;
  }
}

// Runs once the selected droid is owned, since the cell frame, the buttons and the focus rings are
// all worked out from ownership. The texts are refreshed directly, without the fade.
void Board_Droids::Finish() {
  DrawCell(selectedId - indexDefault);
  SetButtons();
  RefreshContent();
  Show(popupUnlock, false);
  CheckFocus();
}

void Board_Droids::OnPressedButtonExitPopupUnlock() { Show(popupUnlock, false); }

void Board_Droids::OnPressedButtonTip() {
  // The flag still holds the old state here, so an expanded panel goes to the top and a collapsed
  // one to the bottom. The arrow and cover below use the new state.
  if (panelMain) panelMain->SetLocalPosition(expanded_ ? panelTopPosition : panelBotPosition);
  expanded_ = !expanded_;
  if (arrowRenderer) arrowRenderer->SetFlipY(expanded_);
  Show(tipCover, expanded_);
}

void Board_Droids::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(BoardID::BoardHome, LoadBoardMode::Single));
  gameObject().SetActive(false);
}

// At most one of the two rings is shown: on the first cell while another droid is selected, on the
// unlock button once the first is. Neither shows when the first droid is owned or its stars are
// short.
void Board_Droids::CheckFocus() {
  const bool firstSelected = selectedId == indexDefault;
  const bool canUnlockFirst = !D::IsBought(indexDefault) && GameDatas::Gems() >= D::GetUnlockCost(selectedId) &&
                              GameDatas::StarCount() >= D::GetUnlockStarCost(indexDefault);
  if (cells.empty()) return;
  Cell& first = *cells.front();
  engine::GameObject* ring = canUnlockFirst && !firstSelected
                                 ? DisplayFx::TakeMark(first.focus, kRingPool, first.gameObject(), kCellRing, 0)
                                 : nullptr;
  // Without a ring, because none is wanted or the scene has no pool, GiveBack clears the
  // reference; it accepts an empty one.
  if (ring) ring->SetActive(true);
  else DisplayFx::GiveBack(first.focus);
  engine::GameObject* onUnlock = canUnlockFirst && firstSelected && btnUnlock
                                     ? DisplayFx::TakeMark(focusUnlock, kRingPool, *btnUnlock, kUnlockRing, 0)
                                     : nullptr;
  // This ring is hidden, not returned, so the next TakeMark finds it still placed on the button
  // and it only needs activating.
  if (onUnlock) onUnlock->SetActive(true);
  else if (focusUnlock) focusUnlock->SetActive(false);
}
