/*
 * Offers a revive, free or for gems, and announces the choice through events. Opening the board
 * and pressing continue both decide by CanAfford, so the offer and the charge follow one rule. The
 * board itself changes only the gem balance; the revive and the end of the run are left to whoever
 * hears OnPreReborn and OnExitReborn.
 */
#include "game/stage_boards/reborn/Board_RebornView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/ingame/Board_Reborn.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/ui/boards/BoardID.h"

int Board_RebornView::CostOfThisRevive() { return Player_Get_Datas::GetCostReborn(GP_Datas::countReborn()); }

bool Board_RebornView::CanAfford() const {
  return Board_Reborn::IsFreeReborn() || GameDatas::Gems() >= CostOfThisRevive();
}

void Board_RebornView::OpenBoard() {
  gameObject().SetActive(true);
  const bool free = Board_Reborn::IsFreeReborn();
  if (textCost)
    textCost->SetText(free ? language::LanguageManager::GetText("txt_free") : std::to_string(CostOfThisRevive()));
  if (iconGems) iconGems->SetActive(!free);
  if (popupIAP) popupIAP->SetActive(false);
  // The count already includes this revive, so 1 means the first.
  const bool firstReviveOfPremium = GameDatas::IsProVersion() && GP_Datas::countReborn() <= 1;
  if (!CanAfford() && !firstReviveOfPremium) ShowGemOffer();
}

void Board_RebornView::CloseBoard() { gameObject().SetActive(false); }

void Board_RebornView::Escape() {
  // Does nothing else, so the back key neither gives up nor closes the board.
  if (popupIAP && popupIAP->activeSelf()) popupIAP->SetActive(false);
}

void Board_RebornView::OnPressedButtonContinue() {
  if (!CanAfford()) {
    ShowGemOffer();
    return;
  }
  // CanAfford has passed, so the balance can't fall below zero.
  if (!Board_Reborn::IsFreeReborn()) GameDatas::SetGems(GameDatas::Gems() - CostOfThisRevive());
  Revive();
}

void Board_RebornView::OnPressedButtonGiveUp() {
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardReborn);
  EventDispatcherExtension::PostEvent(*this, EventID::OnExitReborn);
}

void Board_RebornView::ShowGemOffer() {
  if (popupIAP) popupIAP->SetActive(true);
}

void Board_RebornView::Revive() {
  const std::vector<int>& died = Board_Reborn::ListIdDie();
  // The ship that died last is at the back; with no deaths listed, the one recorded as alive is
  // used.
  const int ship = died.empty() ? Board_Reborn::IdIsAlive() : died.back();
  Morvix::Utility::Debug::Log("Reborn with ship " + std::to_string(ship));
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardReborn);
  EventDispatcherExtension::PostEvent(*this, EventID::OnPreReborn, ship);
}
