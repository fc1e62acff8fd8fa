/*
 * Starts the store once per run: a flag in the run state turns later calls away, each coin pack's
 * product gets its grant, and only then is the store initialised.
 */
#include "game/shop/scene/ShopStore.h"

#include "engine/services/purchases/InAppStore.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/records/coins/Board_ShopCoins.h"
#include "game/shop/coins_tab/Board_ShopCoinsView.h"
#include "game/shop/iap/IAP_Manager.h"

namespace {
struct StoreStarted {
  bool started = false;
};
}  // namespace

void ShopStore::Start() {
  bool& started = foundation::RunState<StoreStarted>().started;
  if (started) return;
  // Set before the store answers, so a start that fails is not tried again by a later call.
  started = true;
  for (int k = 0; k < static_cast<int>(Board_ShopCoins::allIAPValues.size()); ++k)
    IAP_Manager::SetProductGrant(IAP_Manager::ConsumableProductId(Board_ShopCoins::startIndexIAP + k),
                                 [k](const engine::PurchaseResult* bought) {
                                   // k is captured by value, as the call comes long after the
                                   // loop; without a purchase nothing is granted.
                                   if (bought) Board_ShopCoinsView::GrantIAPPack(k, nullptr);
                                 });
  IAP_Manager::Initialize([](bool ready) {
    if (!ready) Morvix::Utility::Debug::Log("The store did not start; real-money offers stay unpriced");
  });
}
