/*
 * Sells one ship at a given rank and level and tells the opener through onBuy whether it was
 * bought. SetPopup draws the offer, picks the product and starts the countdown; the buy button
 * keeps the choice and starts the purchase, and its result arrives in OnPurchased. A success
 * grants the ship, announces it and, if a VIP level was reached, waits for that notice to close
 * before it answers.
 */
#include "game/packs/combo_packs/Popup_ShipSalePack.h"

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/purchases/InAppStore.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/hangar/models/ShipModel.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/packs/combo_offers/ComboOffers.h"
#include "game/packs/combo_packs/MadeOnce.h"
#include "game/packs/combo_packs/PackCells.h"
#include "game/records/analytics/TestFeature.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/packs/PackPurchases.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/records/vip/Board_Vip.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"

using language::LanguageManager;

namespace {

// Stars assumed for a ship the catalogue does not hold, or when there is no catalogue, so that a
// product can still be picked.
constexpr float kMissingStars = 2;
constexpr engine::Vector3 kNewPlayerAt{0, 0, -32};

float CatalogueStars(int shipId) {
  const auto catalogue = Player_Get_Datas::listPlayers();
  const Player_Info* entry = catalogue ? catalogue->Find(shipId) : nullptr;
  return entry ? entry->Star : kMissingStars;
}

}  // namespace

// A legendary ship is settled first, whatever its stars. For the others each bound belongs to the
// lower product: a real star value of 4.5 gives 68, and anything above it gives 69.
int Popup_ShipSalePack::ProductOf(int shipId, float stars) {
  if (ComboOffers::IsLegendary(shipId)) return 70;
  const float r = ShipTrial::GetRealStars(stars);
  if (r <= 3) return 65;
  if (r <= 3.5f) return 66;
  if (r <= 4) return 67;
  if (r <= 4.5f) return 68;
  return 69;
}

void Popup_ShipSalePack::SetPopup(int idPlayer, int rankShip, int levelShip, std::function<void(bool)> callback,
                                  bool exitOff) {
  idShip = idPlayer;
  rank = rankShip;
  level = levelShip;
  onBuy = std::move(callback);
  isExitOff = exitOff;
  PackCells::DrawUnlockOffer({textName, textSale, allTextLevels, rankObjects}, idShip, rank, level);
  idPurchase = ProductOf(idShip, CatalogueStars(idShip));
  DailyCells::SetText(textPrice, PackCells::BuyCaption(idPurchase));
  gameObject().SetActive(true);
  if (parentPlayers) ShipModel::Show(*parentPlayers, idShip);
  // UpdateTimer never ends by itself, so the old routine is stopped before a new one starts.
  // Otherwise every reopening would add another loop writing to the same label.
  if (timer) StopRoutine(timer);
  timer = StartRoutine(UpdateTimer());
}

engine::Routine Popup_ShipSalePack::UpdateTimer() {
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(MyLibrary::GetDailyTimeSpanToReset()).count();
    DailyCells::SetText(textTimer, MyLibrary::SecondsToStringHHMMSS(static_cast<double>(left)));
    co_await engine::WaitForSecondsRealtime{kTimerStep};
  }
}

void Popup_ShipSalePack::OnPressedButtonBuy() {
  // Kept before the store is asked, so that a grant arriving after this popup has gone still knows
  // the ship, rank and level.
  ShipSaleChoices::Keep(idPurchase, {idShip, rank, level});
  const engine::Ref<Popup_ShipSalePack> self(*this);
  // The product is captured by value, so a later SetPopup cannot change which one is reported. The
  // reference is tested because the popup may be gone by the time the answer comes.
  PackPurchases::Await(idPurchase, *this, [self, product = idPurchase] {
    if (self) self->OnPurchased(product, true);
  });
  IAP_Manager::BuyConsumable(idPurchase, [self, product = idPurchase](const engine::PurchaseResult* bought) {
    if (self) self->OnPurchased(product, bought != nullptr);
  });
}

Popup_NewPlayer* Popup_ShipSalePack::newPlayer() {
  // Placed beside this popup under the same parent, not inside it, so hiding this popup does not
  // hide the new ship.
  return MadeOnce(popupNewPlayer, Popup_NewPlayer::kTemplate, transform().parent(), kNewPlayerAt);
}

// Returns the VIP level to announce, negative when there is none; OnPurchased relies on that sign.
int Popup_ShipSalePack::GrantShip(int product, const ShipSaleChoices::Choice& sold) {
  Player_Saved_Datas::SetPlayerUnlocked(sold.ship, static_cast<int>(PurchaseType::IAP));
  Player_Saved_Datas::SetPlayerRank(sold.ship, sold.rank);
  Player_Saved_Datas::SetPlayerLevel(sold.ship, sold.level);
  return Board_Vip::ReachVip(IAP_Manager::GetVipPoint(product));
}

// Works from the kept choice alone and reads nothing from an open popup. It shows no new-ship
// popup and answers no callback.
void Popup_ShipSalePack::GrantClosed(int product, const ShipSaleChoices::Choice& chosen) {
  ShowReachVipNotice(GrantShip(product, chosen), &RefreshMembersEnergy);
}

void Popup_ShipSalePack::OnPurchased(int product, bool success) {
  if (!success) return Answer(false);
  const int vipLevel = GrantShip(product, {idShip, rank, level});
  // The kept choice is dropped only after the grant; a failed purchase returns earlier and leaves
  // it in place.
  ShipSaleChoices::Forget(product);
  if (Popup_NewPlayer* popup = newPlayer()) PackCells::AnnounceShip(*popup, idShip, rank, listPlayerAvatars);
  if (vipLevel < 0) return Answer(true);
  // The opener is answered only when the notice closes. Members' energy is refreshed even if this
  // popup has gone by then.
  ShowReachVipNotice(vipLevel, [self = engine::Ref<Popup_ShipSalePack>(*this)] {
    RefreshMembersEnergy();
    if (self) self->Answer(true);
  });
}

void Popup_ShipSalePack::Answer(bool bought) {
  std::function<void(bool)> callback = std::move(onBuy);
  onBuy = nullptr;
  if (callback) callback(bought);
  // Calls the base exit directly, since the override would answer false to any callback set in the
  // meantime.
  Popup::OnPressedButtonExit();
}

// Leaving without a purchase counts as false. This method does not clear onBuy, so a purchase that
// finishes later can still be answered.
void Popup_ShipSalePack::OnPressedButtonExit() {
  if (onBuy) {
    onBuy(false);
    if (!isExitOff) return;  // the opener takes the popup away
  }
  Popup::OnPressedButtonExit();
}
