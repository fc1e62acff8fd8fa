/*
 * Tells the store how to grant each of the packs' products when a purchase is completed. A table
 * maps runs of product ids to the function that grants them without a popup, and Install registers
 * one handler per product. A handler offers the purchase to an open buyer first and falls back to
 * the table.
 */
#include "game/packs/scene/PackStoreGrants.h"

#include <array>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/packs/combo_offers/ComboOffers.h"
#include "game/packs/combo_packs/ItemBuffetPack.h"
#include "game/packs/combo_packs/Popup_ShipSalePack.h"
#include "game/packs/combo_packs/ShipSaleChoices.h"
#include "game/packs/combo_packs/ShipSalePack.h"
#include "game/packs/gift_pack/Gift_PackView.h"
#include "game/packs/gift_tab/Shop_GiftsView.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/packs/PackPurchases.h"
#include "game/shop/iap/IAP_Manager.h"

namespace {

// A run of products and how one is granted with its popup closed or gone; false when it cannot
// be granted yet (left owed to the store).
struct ProductRun {
  int first;
  int last;
  bool (*grantClosed)(int product);
};

// Adapts a grant that cannot be refused to the table's bool signature; as a template argument it
// needs no capture, so the result is a plain function pointer.
template <void (*grant)(int product)>
bool Always(int product) {
  grant(product);
  return true;
}

// A ship sale needs the ship chosen at its tap.
template <void (*grant)(int product, const ShipSaleChoices::Choice& chosen)>
bool WithKeptChoice(int product) {
  return ShipSaleChoices::GrantKept(product, grant);
}

// Both ends of a run are included, so a single product is written twice. The ids between them must
// all belong to the same grant.
const std::array<ProductRun, 7> kProductRuns{{
    {Shop_Gifts::SpecProduct(0), Gift_PackView::kBeginnerProduct - 1, &Always<&Shop_GiftsView::GrantClosed>},
    {Gift_PackView::kBeginnerProduct, Gift_PackView::kBeginnerProduct, &Always<&Gift_PackView::GrantClosed>},
    {Shop_Gifts::WeeklyProduct(0), Shop_Gifts::DailyProduct(Shop_Gifts::kDailyPacks - 1),
     &Always<&Shop_GiftsView::GrantClosed>},
    {Gift_PackView::kBeginnerSecondProduct, Gift_PackView::kBeginnerSecondProduct,
     &Always<&Gift_PackView::GrantClosed>},
    {ComboOffers::listIdPurchases1.front(), ComboOffers::listIdPurchases1.back(),
     &WithKeptChoice<&ShipSalePack::GrantClosed>},
    {ComboOffers::listIdPurchases3, ComboOffers::listIdPurchases3, &Always<&ItemBuffetPack::GrantClosed>},
    {Popup_ShipSalePack::kFirstProduct, Popup_ShipSalePack::kLastProduct,
     &WithKeptChoice<&Popup_ShipSalePack::GrantClosed>},
}};

}  // namespace

namespace PackStoreGrants {

void Install() {
  for (const ProductRun& run : kProductRuns)
    for (int product = run.first; product <= run.last; ++product)
      IAP_Manager::SetProductGrantOrLeaveOwed(
          IAP_Manager::ConsumableProductId(product),
          [product, grantClosed = run.grantClosed](const engine::PurchaseResult* bought) {
            // With no purchase result there is nothing to grant, and true leaves nothing owed.
            if (!bought) return true;
            // Held until the handler returns, so the writes of either grant below fall into one
            // batch.
            const auto stored = PlayerPreferences::BatchWrites();
            // The closed grant runs only if no open buyer took the product, so it is not granted
            // twice.
            return PackPurchases::GrantByOpenBuyer(product) || grantClosed(product);
          });
}

}  // namespace PackStoreGrants
