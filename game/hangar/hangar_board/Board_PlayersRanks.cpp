// The lower part of the hangar's panel: the five rank abilities, the skin button, the fold
// toggle and the selected ship's four device slots.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/device_boards/CoverFade.h"
#include "game/hangar/device_boards/Device_Cell.h"
#include "game/hangar/device_boards/Popup_InfoDevices.h"
#include "game/hangar/hangar_board/Board_PlayersView.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/devices/Board_Devices.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ui/boards/BoardEvent.h"

using language::LanguageManager;
using S = Player_Saved_Datas;

namespace {

// Alpha of the rank buttons the ship has not reached yet.
constexpr float kDimmed = 0.4f;
// Ability index i belongs to rank i + 2, so index 0 opens at rank 2 and index 4 at rank 6.
constexpr int kFirstAbilityRank = 2;

// Changes only the alpha, so the renderer keeps its own colour. An empty reference is skipped.
template <typename R>
void SetAlpha(const engine::Ref<R>& renderer, float alpha) {
  if (!renderer) return;
  engine::Color color = renderer->color();
  color.a = alpha;
  renderer->SetColor(color);
}

}  // namespace

void Board_PlayersView::SetPlayerDemo() {
  UpdateSkinButton();
  SetAbilityInfo(selectedShip, S::GetPlayerRank(selectedShip) - kFirstAbilityRank);
  SetAbilities();
}

void Board_PlayersView::SetAbilityInfo(int index, int abiIndex) {
  // The clamp keeps the derived rank within 2..6, and listRankStrings below is indexed with it
  // unchecked. A ship of rank 4 comes in as index 2 and gets the text with number 3; one of rank 0
  // comes in as -2 and gets ability 0.
  abiIndex = std::clamp(abiIndex, 0, kAbilities - 1);
  const int rank = abiIndex + kFirstAbilityRank;
  if (textAbiName) {
    if (rank < static_cast<int>(allRankColors.size()))
      textAbiName->SetColor(allRankColors[static_cast<std::size_t>(rank)]);
    textAbiName->SetText(
        Morvix::Utility::FormatText("<color=#F7E257>{0}</color> {1} {2}",
                                    {Board_Players::GetPlayerStringName(index), LanguageManager::GetText("txt_atrank"),
                                     Player_Get_Datas::listRankStrings[static_cast<std::size_t>(rank)]}));
  }
  if (textAbiInfo)
    textAbiInfo->SetText(LanguageManager::GetText("txt_playerability_desc_" + std::to_string(abiIndex + 1)));
  if (fxAbiSelected && parentAbilities && abiIndex < parentAbilities->childCount())
    fxAbiSelected->transform().SetPosition(parentAbilities->GetChild(abiIndex)->position());
}

void Board_PlayersView::SetAbilities() {
  const int rank = S::GetPlayerRank(selectedShip);
  for (int i = 0; i < S::MAX_RANK_INDEX - 1; ++i) {
    // At rank 4 the buttons 0 to 2 are drawn in full, and button 3, which needs rank 5, is dimmed.
    const float alpha = rank < i + kFirstAbilityRank ? kDimmed : 1.f;
    if (i < static_cast<int>(allTextBtnRankLabels.size()))
      SetAlpha(allTextBtnRankLabels[static_cast<std::size_t>(i)], alpha);
    if (i < static_cast<int>(allBorderBtnRankLabels.size()))
      SetAlpha(allBorderBtnRankLabels[static_cast<std::size_t>(i)], alpha);
  }
}

// A locked ability can still be read: the text changes on every press, while the skin button shows
// only for an owned ship whose rank reaches the ability.
void Board_PlayersView::OnPressedButtonAbility(int abiIndex) {
  const bool opened =
      S::IsPlayerUnlocked(selectedShip) && S::GetPlayerRank(selectedShip) - kFirstAbilityRank >= abiIndex;
  if (btnUseSkin) btnUseSkin->SetActive(opened);
  UpdateSkinButton();
  SetAbilityInfo(selectedShip, abiIndex);
}

// Reads the saved skin, not a flag of the board, so it has to run again after the selected ship or
// its skin changes.
void Board_PlayersView::UpdateSkinButton() {
  const bool inUse = S::GetPlayerDefaultSkin(selectedShip) == 1;
  if (textUseSkin) textUseSkin->SetText(LanguageManager::GetText(inUse ? "txt_skin_in_use" : "txt_use_skin"));
  if (btnUseSkinRend) btnUseSkinRend->material().SetFloat(engine::Material::kEffectAmount, inUse ? 1.f : 0.f);
}

void Board_PlayersView::OnPressedButtonUseSkin() {
  S::SetPlayerDefaultSkin(selectedShip, 1);
  UpdateSkinButton();
}

void Board_PlayersView::OnPressedButtonBuySkin() {
  LogEvents::LogEventUseFutures(TestFeature::BuySkin);
  if (popupCommingSoon) popupCommingSoon->SetActive(true);
}

void Board_PlayersView::ExpandOrHideMainPanel() {
  // Here `expanded` is still the state before the press: an open panel moves to panelTopPosition,
  // its folded place, and the ability text returns to the one of the ship's rank.
  if (expanded) {
    if (panelMain) panelMain->SetLocalPosition(panelTopPosition);
    SetAbilityInfo(selectedShip, S::GetPlayerRank(selectedShip) - kFirstAbilityRank);
  } else {
    if (panelMain) panelMain->SetLocalPosition(panelBotPosition);
    UpdateSkinButton();
  }
  // Flipped before the lines below, since they draw the new state.
  expanded = !expanded;
  if (arrowRenderer) arrowRenderer->SetFlipY(expanded);
  if (parentAbilities) parentAbilities->gameObject().SetActive(expanded);
  if (tipCover) tipCover->SetActive(expanded);
  if (tipFx) tipFx->SetActive(!expanded);
}

void Board_PlayersView::ResetExpand() {
  // Set to true so that the toggle takes its folding branch; the panel ends folded whatever its
  // state was.
  expanded = true;
  ExpandOrHideMainPanel();
}

void Board_PlayersView::SetPlayerDeviceSlots() {
  art.allDeviceIcons = Board_Devices::LoadDeviceIcons();
  const int ship = selectedShip;
  // Holds the ship by value, so a running fade fills the slots for the ship it was started with
  // even if the selection has moved on.
  const auto fill = [this, ship] {
    std::vector<Device_Cell*> slots;
    for (const engine::Ref<Device_Cell>& slot : listCellDevices) slots.push_back(slot.get());
    art.FillSlots(slots, ship, S::IsPlayerUnlocked(ship) ? art.cellSpriteDefault : cellSpriteLocked);
  };
  // Without this stop two fades would drive the same covers, and the older one could put the
  // previous ship's devices back.
  if (slotFade) StopRoutine(slotFade);
  if (!gameObject().activeInHierarchy()) {
    fill();
    return;
  }
  slotFade = StartRoutine(CoverFade::Run(allSlotLightCoverRenderers, fill));
}

void Board_PlayersView::FocusDevices() {
  // Has its own handle and an empty fill. slotFade is left alone, so a slot change under way is
  // not cancelled.
  if (infoFade) StopRoutine(infoFade);
  if (gameObject().activeInHierarchy()) infoFade = StartRoutine(CoverFade::Run(allSlotLightCoverRenderers, {}));
}

void Board_PlayersView::OnPressedButtonDeviceSlot(int slotIndex) {
  if (!S::IsPlayerUnlocked(selectedShip)) return;
  // All three are written before the event goes out, so they are in place when the device board
  // opens.
  Board_Devices::backBoard() = BoardID::BoardPlayers;
  Board_Devices::indexDeviceUse() = slotIndex;
  Board_Devices::idPlayer() = selectedShip;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardDevices, LoadBoardMode::Single));
}

void Board_PlayersView::OnPressedButtonDeviceInfo() {
  FocusDevices();
  if (popupInfoDevices) popupInfoDevices->SetInfoDevices(selectedShip);
}
