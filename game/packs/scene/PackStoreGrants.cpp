#include "game/packs/scene/PackStoreGrants.h"

#include <array>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/packs/combo_offers/ComboOffers.h"
#include "game/packs/combo_packs/ItemBuffetPack.h"
#include "game/packs/gift_pack/Gift_PackView.h"
#include "game/packs/gift_tab/Shop_GiftsView.h"
#include "game/packs/gifts/Shop_Gifts.h"
#include "game/packs/statics/PackPurchases.h"
#include "game/shop/iap/IAP_Manager.h"

namespace {

// A run of products and how one is granted with its popup closed or gone.
struct ProductRun {
  int first;
  int last;
  void (*grantClosed)(int product);
};

const std::array<ProductRun, 5> kProductRuns{{
    {Shop_Gifts::SpecProduct(0), Gift_PackView::kBeginnerProduct - 1, &Shop_GiftsView::GrantClosed},
    {Gift_PackView::kBeginnerProduct, Gift_PackView::kBeginnerProduct, &Gift_PackView::GrantClosed},
    {Shop_Gifts::WeeklyProduct(0), Shop_Gifts::DailyProduct(Shop_Gifts::kDailyPacks - 1), &Shop_GiftsView::GrantClosed},
    {Gift_PackView::kBeginnerSecondProduct, Gift_PackView::kBeginnerSecondProduct, &Gift_PackView::GrantClosed},
    {ComboOffers::listIdPurchases3, ComboOffers::listIdPurchases3, &ItemBuffetPack::GrantClosed},
}};

}  // namespace

namespace PackStoreGrants {

void Install() {
  for (const ProductRun& run : kProductRuns)
    for (int product = run.first; product <= run.last; ++product)
      IAP_Manager::SetProductGrant(IAP_Manager::ConsumableProductId(product),
                                   [product, grantClosed = run.grantClosed](const engine::PurchaseResult* bought) {
                                     if (!bought) return;
                                     const auto stored = PlayerPreferences::BatchWrites();
                                     if (!PackPurchases::GrantByOpenBuyer(product)) grantClosed(product);
                                   });
}

}  // namespace PackStoreGrants
