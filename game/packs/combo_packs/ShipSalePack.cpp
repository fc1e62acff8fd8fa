/*
 * Fills a carousel with one page per offered ship and carries a sale from the tap to the
 * announcement. SetPack stores the offers and lays out the pages; the page index then decides
 * which ship is sold, granted and announced. A successful purchase runs OnPurchased, which grants
 * and raises the reward cover; closing that cover leads to UnlockPlayer, which ends in onBuy.
 * Scrolling is switched off while the cover or the ship popup is up.
 */
#include "game/packs/combo_packs/ShipSalePack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/services/purchases/InAppStore.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/models/ShipModel.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/packs/combo_offers/ComboOffers.h"
#include "game/packs/combo_packs/PackCells.h"
#include "game/records/analytics/TestFeature.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/packs/PackPurchases.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/shop/cells/RewardCells.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/scroll/QuorlanScrollView.h"

using language::LanguageManager;

namespace {

constexpr int kFirstShip = 10001;
constexpr int kFirstBadgeRank = 3;

std::string ShipName(int id) { return LanguageManager::GetText("txt_plane_name_" + std::to_string(id)); }

// Lights the one badge whose index plus firstRank equals the rank: with firstRank 3, rank 5 lights
// badge 2. A rank with no badge lights none.
void ShowBadges(const std::vector<engine::Ref<engine::GameObject>>& badges, int rank, int firstRank) {
  for (std::size_t i = 0; i < badges.size(); ++i) engine::Show(badges[i], rank == static_cast<int>(i) + firstRank);
}

}  // namespace

// ---- a page ----

void ShipSalePackItem::SetFixedRewards(int level) {
  const Shop_Pack bundle = ShipSalePack::Bundle(level);
  const std::vector<int> kinds = Shop_Pack::GetListIndexRewards(bundle);
  // Starts at 1 because cell 0 belongs to the ship, so cell c takes kinds[c - 1]. With two kinds
  // and four cells, cells 1 and 2 are filled and cell 3 is hidden.
  for (std::size_t c = 1; c < allBoxRewards.size(); ++c) {
    if (!allBoxRewards[c]) continue;
    const bool shown = c - 1 < kinds.size();
    allBoxRewards[c]->gameObject().SetActive(shown);
    if (shown)
      RewardCells::Show(*allBoxRewards[c], kinds[c - 1], Shop_Pack::GetValueByIndex(bundle, kinds[c - 1]),
                        CellPlace::DayCell);
  }
}

void ShipSalePackItem::SetDisplay(int idPlayer, int rank, int level) {
  SetFixedRewards(level);
  DailyCells::SetText(textSale,
                      PackCells::SaleText(ComboOffers::saleValues[static_cast<std::size_t>(std::clamp(level, 0, 2))]));
  ShowBadges(rankObjects, rank, kFirstBadgeRank);
  DailyCells::SetText(textName, Morvix::Utility::FormatText("<size=6.5><color=#FFE527>{0}</color></size>, {1}",
                                                            {Morvix::Utility::UpperCase(ShipName(idPlayer)),
                                                             LanguageManager::GetText("txt_coin_and_gem")}));
  if (parentPlayers) ShipModel::Show(*parentPlayers, idPlayer);
  if (!allBoxRewards.empty() && allBoxRewards[0]) PackCells::DrawShip(*allBoxRewards[0], idPlayer, rank);
}

// ---- the carousel ----

Shop_Pack ShipSalePack::Bundle(int level) {
  // Clamped like the sale text, so a level outside 0 to 2 uses the nearest tier instead of reading
  // past the tables.
  const auto l = static_cast<std::size_t>(std::clamp(level, 0, 2));
  return Shop_Pack::Of({{Shop_Pack::Gcoins, ComboOffers::coinValues[l]}, {Shop_Pack::Gems, ComboOffers::gemValues[l]}});
}

// Works from the choice alone and reads no carousel state, which is what lets GrantClosed use it
// with no pack on screen. The choice's level here is the pack level that picks the bundle, not a
// ship level; only the ship's rank is set.
std::vector<GrantedCell> ShipSalePack::GrantSale(int product, const ShipSaleChoices::Choice& sold) {
  Player_Saved_Datas::SetPlayerUnlocked(sold.ship, static_cast<int>(PurchaseType::IAP));
  Player_Saved_Datas::SetPlayerRank(sold.ship, sold.rank);
  RewardGrant grant(GrantBoard::ShipSalePack);
  // Has to come before Grant, which adds the points of the remembered product.
  grant.RememberProduct(product);
  engine::Random random;
  const std::vector<GrantedCell> cells = grant.Grant(Bundle(sold.level), CardForm::Spread, random);
  grant.CloseCover();  // the product's points went with the grant
  return cells;
}

void ShipSalePack::SetPack(const std::string&, int lvl, const std::vector<Player_Info>& ships) {
  // Stored before the layout, because the page callback reads both the offers and the level.
  allShipPacks = ships;
  level = lvl;
  const int n = Pages();
  carousel.Layout(n, [this](engine::GameObject& page, int i) {
    const int id = allShipPacks[static_cast<std::size_t>(i)].id;
    if (auto* item = page.GetComponent<ShipSalePackItem>())
      item->SetDisplay(id, ComboOffers::ShipRank(id, level), level);
  });
  // Before the first layout, and when the pages grew fewer, the last ship shows.
  if (carousel.indexIndicator < 0 || carousel.indexIndicator >= n) carousel.indexIndicator = n - 1;
  // With five ships cut to two, index 4 becomes 1. With no ships it becomes -1, which the range
  // checks in the buy, purchase and unlock steps turn away.
  carousel.JumpTo(carousel.indexIndicator);
}

void ShipSalePack::Drag(bool on) {
  if (scrollView) scrollView->SetEnableScrollView(on);
}

void ShipSalePack::OnPressedButtonBuy() {
  const int page = carousel.indexIndicator;
  if (page < 0 || page >= Pages()) return;
  const int id = allShipPacks[static_cast<std::size_t>(page)].id;
  // Kept before the store is asked, so the choice is already stored however late the purchase
  // completes. The product is copied into both callbacks, so a later change of idProduct does not
  // alter which product they report.
  ShipSaleChoices::Keep(idProduct, {id, ComboOffers::ShipRank(id, level), level});
  const engine::Ref<ShipSalePack> self(*this);
  PackPurchases::Await(idProduct, *this, [self, product = idProduct] {
    if (self) self->OnPurchased(product, true);
  });
  IAP_Manager::BuyConsumable(idProduct, [self, product = idProduct](const engine::PurchaseResult* bought) {
    if (self) self->OnPurchased(product, bought != nullptr);
  });
}

void ShipSalePack::OnPurchased(int product, bool success) {
  // Comes before the success test, so a failed purchase also leaves the carousel scrollable.
  Drag(true);
  if (!success || carousel.indexIndicator < 0 || carousel.indexIndicator >= Pages()) return;
  const int id = allShipPacks[static_cast<std::size_t>(carousel.indexIndicator)].id;
  const std::vector<GrantedCell> cells = GrantSale(product, {id, ComboOffers::ShipRank(id, level), level});
  // The sale is granted by now; with the choice gone, GrantKept finds nothing to grant for this
  // product.
  ShipSaleChoices::Forget(product);
  if (listRewards) DailyCells::ShowGranted(*listRewards, cells);
  engine::Show(coverRewards, true);
  Drag(false);
}

void ShipSalePack::OnPressedButtonExitRewardCover() {
  if (listRewards) listRewards->gameObject().SetActive(false);
  engine::Show(coverRewards, false);
  Drag(true);
  UnlockPlayer();
}

void ShipSalePack::UnlockPlayer() {
  const int page = carousel.indexIndicator;
  // An index outside the pages gives 0, which is below kFirstShip, so onBuy is called at once
  // without an announcement.
  const int id = page >= 0 && page < Pages() ? allShipPacks[static_cast<std::size_t>(page)].id : 0;
  if (!popup_NewPlayer || id < kFirstShip) {
    if (onBuy) onBuy();
    return;
  }
  Drag(false);
  // Set before the popup is opened. On this path onBuy waits for the popup's callback, so the host
  // hears of the sale after the announcement.
  popup_NewPlayer->animEventCallback = [self = engine::Ref<ShipSalePack>(*this)] {
    if (!self) return;
    self->Drag(true);
    if (self->onBuy) self->onBuy();
  };
  PackCells::AnnounceShip(*popup_NewPlayer, id, ComboOffers::ShipRank(id, level), listPlayerAvatars);
}
