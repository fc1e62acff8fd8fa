/*
 * Turns product positions and ranks into store identifiers, prices and VIP points, and carries
 * purchases through the platform's store. A purchase enters through BuyProductID or, when it is
 * owed from earlier, through the listener that Initialize installs; both paths end in Deliver,
 * which runs the grant, then the bookkeeping, then the confirmation. The grants for owed purchases
 * sit in a run-wide map keyed by product identifier, so they have to be registered before the
 * store reports such a purchase. The paid-user flag lives in the player preferences.
 */
#include "game/shop/iap/IAP_Manager.h"

#include <map>
#include <utility>

#include "engine/core/World.h"
#include "engine/services/platform/PlatformServices.h"
#include "engine/services/purchases/InAppStore.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/time/Network.h"
#include "game/home/startup/Menu_Manager.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// The cloud save's live value of the paid-user flag.
void InstallProgressHooks(ProgressHooks& hooks) {
  hooks.ProvideInt(IAP_Manager::kPaidUserKey, [] { return IAP_Manager::IsPaidUser() ? 1 : 0; });
}
// Nothing reads this constant; its initializer registers the hook during static initialization,
// without a call from elsewhere.
[[maybe_unused]] const bool kProgressHooks = ProgressHooks::AddOwner(&InstallProgressHooks);

// Holds one grant per product identifier. Registration, HasProductGrant and the owed-purchase
// listener all reach the same map through RunState.
struct ProductGrants {
  std::map<std::string, IAP_Manager::OwedGrant> byProduct;
};

// Looked up on each call instead of cached, and null when the world has no platform services, so
// callers check the result before use.
engine::InAppStore* Store() {
  auto* platform = engine::World::Current().services().Find<engine::PlatformServices>();
  return platform ? &platform->store() : nullptr;
}

// The row of an unlock table for a rank: 2 to 5 choose rows 0 to 3, any other the zero row.
int RankRow(int rank) { return rank >= 2 && rank <= 5 ? rank - 2 : 4; }

// Position 4 of the ship table at rank 3 uses row 1, cost 15, and gives 45 points. The range check
// comes before the cast, since a negative index would become a huge unsigned one.
int TableVipPoint(const std::array<std::array<int, 22>, 5>& table, int index, int rank) {
  if (index < 0 || index >= 22) return 0;
  return table[static_cast<std::size_t>(RankRow(rank))][static_cast<std::size_t>(index)] *
         IAP_Manager::multipleVipPoint;
}

// "{kind}{position + 1}" below rank 3, else "{kind}.{letters}{position + 1}".
std::string UnlockProductId(const std::string& kind, int index, int rank) {
  // Identifiers count from 1 while positions count from 0: ship position 4 is
  // "zentrel.playerunlock5" at rank 2 and "zentrel.playerunlock.ss5" at rank 4. Ranks above 5 take
  // "xs".
  const std::string number = std::to_string(index + 1);
  if (rank < 3) return kind + number;
  const char* letters = rank == 3 ? "s" : rank == 4 ? "ss" : rank == 5 ? "x" : "xs";
  return kind + "." + letters + number;
}

const engine::Product* PricedProduct(const std::string& productId) {
  engine::InAppStore* store = Store();
  // Without internet there is no price even when the store has started; callers turn the null into
  // an empty text or 0.
  if (!store || !store->IsInitialized() || IAP_Manager::NetworkNotReachable()) return nullptr;
  return store->FindProduct(productId);
}

// A grant that always grants.
IAP_Manager::OwedGrant Granting(IAP_Manager::Callback grant) {
  // An empty callback stays an empty grant, because a wrapper around it would throw when called.
  // Deliver tests for that before calling.
  if (!grant) return {};
  return [grant = std::move(grant)](const engine::PurchaseResult* result) {
    grant(result);
    return true;
  };
}

// What every completed purchase does after the offer's own grant.
void CompletePurchase(const engine::PurchaseResult& bought) {
  // The flag is tested first because SetIsPaidUser(true) logs the first-purchase events each time
  // it is called.
  if (!IAP_Manager::IsPaidUser()) IAP_Manager::SetIsPaidUser(true);
  Board_BattlePassPro::SetIAPCount();
  // A product the store can't find is still logged, with an empty currency and price 0.
  const engine::Product* product = Store() ? Store()->FindProduct(bought.productId) : nullptr;
  LogEvents::LogPurchasedEvent(bought.productId, product ? product->currency : "", product ? product->price : 0);
}

// A grant that cannot grant the purchase yet leaves it owed.
void Deliver(const engine::PurchaseResult& result, const IAP_Manager::OwedGrant& grant) {
  if (result.outcome != engine::PurchaseOutcome::Success) {
    // A pending purchase is granted once the store reports it complete; a failure grants nothing.
    if (result.outcome != engine::PurchaseOutcome::Pending && grant) grant(nullptr);
    // Neither a failed nor a pending purchase gets as far as the bookkeeping or the confirmation.
    return;
  }
  // A grant answering false stops here, before the paid-user flag, the purchase count and the
  // event, so these run only once the purchase is really granted.
  if (grant && !grant(&result)) return;
  CompletePurchase(result);
  // Confirmed last: until then the store still counts the purchase as owed, so a run that ends
  // before the grant does not lose it.
  if (engine::InAppStore* store = Store()) store->Confirm(result.transactionId);
}

}  // namespace

// Position 3 costs 16 and gives 48 points. A result of 0 can also come from a valid position whose
// cost is 0, such as 28.
int IAP_Manager::GetVipPoint(int index) {
  if (index < 0 || index >= kConsumables) return 0;
  return allCostProducts[static_cast<std::size_t>(index)] * multipleVipPoint;
}

int IAP_Manager::GetPlayerVipPoint(int index, int rank) {
  return TableVipPoint(PlayerFakePriceForVipPoints, index, rank);
}
// The drone table has a single cost above 0, position 7 at rank 2, worth 5 × 3 = 15 points; every
// other pair gives 0.
int IAP_Manager::GetDroneVipPoint(int index, int rank) {
  return TableVipPoint(DroneFakePriceForVipPoints, index, rank);
}

bool IAP_Manager::IsPaidUser() { return PlayerPreferences::GetInt(kPaidUserKey, 0) == 1; }

void IAP_Manager::SetIsPaidUser(bool paid) {
  PlayerPreferences::SetInt(kPaidUserKey, paid ? 1 : 0);
  // Clearing the flag reports nothing; only setting it reaches the analytics calls.
  if (!paid) return;
  GameAnalyser::LogEventFirstPurchaseWithDay(Menu_Manager::FirstOpenGameCount());
  GameAnalyser::LogEventFirstPurchaseWithStageTarget(Stage_Datas::StageTarget());
}

// Uses the position as it is, from 0, unlike the unlock identifiers, which add 1.
std::string IAP_Manager::ConsumableProductId(int index) { return "zentrel.consumable" + std::to_string(index); }
std::string IAP_Manager::PlayerUnlockProductId(int index, int rank) {
  return UnlockProductId("zentrel.playerunlock", index, rank);
}
std::string IAP_Manager::DroneUnlockProductId(int index, int rank) {
  return UnlockProductId("zentrel.droneunlock", index, rank);
}

bool IAP_Manager::IsInitialized() {
  engine::InAppStore* store = Store();
  return store && store->IsInitialized();
}

std::string IAP_Manager::GetConsumablePriceString(const std::string& productId) {
  const engine::Product* product = PricedProduct(productId);
  return product ? product->priceText : "";
}
double IAP_Manager::GetConsumablePriceDecimal(const std::string& productId) {
  const engine::Product* product = PricedProduct(productId);
  return product ? product->price : 0;
}
std::string IAP_Manager::GetConsumablePriceString(int index) {
  return GetConsumablePriceString(ConsumableProductId(index));
}
double IAP_Manager::GetConsumablePriceDecimal(int index) {
  return GetConsumablePriceDecimal(ConsumableProductId(index));
}
std::string IAP_Manager::GetPlayerUnlockPrice(int index, int rank) {
  return GetConsumablePriceString(PlayerUnlockProductId(index, rank));
}
double IAP_Manager::GetPlayerUnlockPriceDecimal(int index, int rank) {
  return GetConsumablePriceDecimal(PlayerUnlockProductId(index, rank));
}
std::string IAP_Manager::GetDroneUnlockPrice(int index, int rank) {
  return GetConsumablePriceString(DroneUnlockProductId(index, rank));
}
double IAP_Manager::GetDroneUnlockPriceDecimal(int index, int rank) {
  return GetConsumablePriceDecimal(DroneUnlockProductId(index, rank));
}

bool IAP_Manager::NetworkNotReachable() { return !Network::InternetAccess(); }

void IAP_Manager::BuyProductID(const std::string& productId, Callback done) {
  engine::InAppStore* store = Store();
  if (!store || !store->IsInitialized()) {
    Morvix::Utility::Debug::Log("Purchase of " + productId + " failed: the store has not started");
    // Here done runs before BuyProductID returns, so a caller must be ready for its callback
    // during the call itself.
    if (done) done(nullptr);
    return;
  }
  // The direct purchase uses only its own callback and does not look at the registered product
  // grants. If the result is pending, Deliver calls nothing, and the later completion goes through
  // the listener set in Initialize.
  store->Purchase(productId,
                  [done = std::move(done)](const engine::PurchaseResult& result) { Deliver(result, Granting(done)); });
}

void IAP_Manager::BuyConsumable(int index, Callback done) { BuyProductID(ConsumableProductId(index), std::move(done)); }
void IAP_Manager::BuyPlayerUnlock(int index, int rank, Callback done) {
  BuyProductID(PlayerUnlockProductId(index, rank), std::move(done));
}
void IAP_Manager::BuyDroneUnlock(int index, int rank, Callback done) {
  BuyProductID(DroneUnlockProductId(index, rank), std::move(done));
}

void IAP_Manager::SetProductGrant(const std::string& productId, Callback grant) {
  SetProductGrantOrLeaveOwed(productId, Granting(std::move(grant)));
}

void IAP_Manager::SetProductGrantOrLeaveOwed(const std::string& productId, OwedGrant grant) {
  // Registering a product again replaces its earlier grant.
  foundation::RunState<ProductGrants>().byProduct[productId] = std::move(grant);
}

bool IAP_Manager::HasProductGrant(const std::string& productId) {
  return foundation::RunState<ProductGrants>().byProduct.contains(productId);
}

void IAP_Manager::Initialize(std::function<void(bool)> done) {
  engine::InAppStore* store = Store();
  if (!store) {
    if (done) done(false);
    return;
  }
  // Set before the store starts, so that purchases reported during the start already find the
  // listener. The map is searched when a purchase arrives, not now, so a grant registered in the
  // meantime counts too.
  store->SetUnfinishedListener([](const engine::PurchaseResult& owed) {
    const auto& grants = foundation::RunState<ProductGrants>().byProduct;
    const auto grant = grants.find(owed.productId);
    if (grant == grants.end()) {
      Morvix::Utility::Debug::Log("Purchase of " + owed.productId + " is owed, but no offer grants it yet");
      return;  // left unconfirmed: the store hands it over again at the next start
    }
    // Owed purchases take the same path as direct ones, so they get the same bookkeeping and are
    // confirmed only if their grant accepts them.
    Deliver(owed, grant->second);
  });
  // The wrapper lets callers pass an empty done, which would throw if the store called it
  // directly.
  store->Initialize([done = std::move(done)](bool ready) {
    if (done) done(ready);
  });
}
