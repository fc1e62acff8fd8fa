/*
 * Draws the player's balances and leads its add buttons to the matching shop. Show is the single
 * redraw, run both on enabling and on each GRUpdate event, so code that changes a balance has to
 * post that event for the bar to follow at once. Premium membership changes two things here: the
 * energy group's visibility and where the add-energy button leads.
 */
#include "game/home/board/Resource_Bar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/packs/Premium_Pack.h"
#include "game/records/shop/Board_Shop.h"
#include "game/records/shop/Board_ShopEnergy.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"

namespace {
void OpenPremiumOffer() {
  Premium_Pack::SetPopup([](bool) {}, true, {});
}
// Board_ShopGems.IsHasVideo, IsVisitShopGems and the special packs' start checks: the shop
// fills this in.
bool HasGemShopOffer() { return false; }
}  // namespace

void Resource_Bar::Start() {
  EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, &Resource_Bar::OnUpdate);
}

void Resource_Bar::OnEnable() { Show(); }

void Resource_Bar::OnUpdate() { Show(); }

void Resource_Bar::Show() {
  if (textEnergy) textEnergy->SetText(std::to_string(GameDatas::Energy()));
  if (textCoins) textCoins->SetText(std::to_string(GameDatas::Coins()));
  if (textGems) textGems->SetText(std::to_string(GameDatas::Gems()));
  if (groupEnergy) groupEnergy->SetActive(!GameDatas::IsProVersion());
  // The scene is tested first, so outside the home scene the offer check is not asked and the dot
  // is off.
  if (markOffer) markOffer->SetActive(ScenesManager::Current() == ScenesManager::Scene::Home && HasGemShopOffer());
}

void Resource_Bar::OnPressedButtonAddCoins() { OpenShop(ShopTab::Coins); }
void Resource_Bar::OnPressedButtonAddGems() { OpenShop(ShopTab::Gems); }

void Resource_Bar::OpenShop(ShopTab tab) {
  if (BoardManager::currentBoard() != BoardID::BoardShopEnergy) Board_Shop::Open(*this, tab);
}

void Resource_Bar::OnPressedButtonAddEnergy() {
  if (GameDatas::IsProVersion()) {
    OpenPremiumOffer();
    return;
  }
  // The board to return to is noted before the request is posted, while the current board is still
  // the one underneath. When the energy shop is already current the earlier value is kept;
  // otherwise the shop would name itself as its own way back.
  if (BoardManager::currentBoard() != BoardID::BoardShopEnergy)
    Board_ShopEnergy::backBoard() = BoardManager::currentBoard();
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardShopEnergy, LoadBoardMode::PopUp));
}
