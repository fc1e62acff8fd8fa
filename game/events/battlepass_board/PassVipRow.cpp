/*
 * Connects the store to the passes' VIP rows in two ways. Buy sets no flag itself and just reports
 * the outcome to its caller, whereas the grants from RegisterOwedPurchases open the row directly.
 * In both, a null result means that nothing was bought.
 */
#include "game/events/battlepass_board/PassVipRow.h"

#include "game/records/battlepass/Board_BattlePass.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/shop/iap/IAP_Manager.h"

namespace PassVipRow {

void Buy(const std::string& productId, std::function<void(bool)> bought) {
  IAP_Manager::BuyProductID(productId, [bought = std::move(bought)](const engine::PurchaseResult* result) {
    if (bought) bought(result != nullptr);
  });
}

void RegisterOwedPurchases() {
  IAP_Manager::SetProductGrant(IAP_Manager::battlePassVipProduct, [](const engine::PurchaseResult* result) {
    if (result) Board_BattlePass::SetVipUnlocked(true);
  });
  IAP_Manager::SetProductGrant(IAP_Manager::battlePassProVipProduct, [](const engine::PurchaseResult* result) {
    if (result) Board_BattlePassPro::SetBoughtBattlePassVipPack(true);
  });
}

}  // namespace PassVipRow
