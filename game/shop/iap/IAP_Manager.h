#pragma once
// The offer side of the store: VIP points per product, the paid-user flag, the display prices,
// the unlock products of ships and drones, and the purchases themselves over the platform's
// store. Consumable products are addressed by their position 0 to 70; their identifiers are
// "zentrel.consumable" + position.
//
//   IAP_Manager::BuyConsumable(12, [](const engine::PurchaseResult* bought) {
//     if (bought) Grant();  // none: cancelled or failed
//   });
//
// Every completed purchase runs the chain: the paid-user flag on the first, the mission battle
// pass's purchase count, then the purchase app event. A pending purchase reaches nobody until
// the store reports it complete; it then goes to the grant registered for its product
// (SetProductGrant), and stays owed by the store while none is, or while that grant cannot
// grant it yet.
#include <array>
#include <functional>
#include <string>

namespace engine {
struct PurchaseResult;
}  // namespace engine

class IAP_Manager {
 public:
  using Callback = std::function<void(const engine::PurchaseResult*)>;

  static constexpr int kConsumables = 71;
  static constexpr std::array<int, kConsumables> allCostProducts{
      10, 4, 8, 16, 40, 80, 160, 2,  5,   10, 1, 5, 5, 1,  1,  5,   10, 20, 50, 1,  5,   5,  5,  5,
      10, 4, 5, 3,  0,  2,  20,  80, 160, 4,  5, 0, 5, 15, 20, 5,   10, 12, 20, 50, 100, 20, 50, 100,
      50, 3, 8, 10, 1,  1,  1,   1,  1,   1,  1, 1, 1, 5,  8,  100, 0,  5,  10, 15, 20,  25, 30};
  static constexpr int multipleVipPoint = 3;
  static constexpr int proForverVipPoint = 200;
  static constexpr int timerewardForverVipPoint = 50;
  static constexpr std::array<std::array<int, 22>, 5> PlayerFakePriceForVipPoints{{
      {0, 0, 0, 5, 15, 6, 12, 3, 3, 12, 6, 6, 4, 10, 10, 20, 0, 0, 20, 8, 20, 20},
      {2, 3, 3, 5, 15, 6, 15, 4, 4, 15, 6, 6, 5, 10, 15, 25, 10, 4, 25, 10, 25, 25},
      {4, 5, 5, 8, 18, 10, 18, 6, 6, 18, 10, 10, 6, 12, 18, 30, 12, 6, 30, 12, 30, 30},
      {6, 8, 8, 9, 20, 15, 20, 9, 9, 25, 15, 15, 12, 18, 30, 40, 18, 9, 40, 18, 40, 40},
      {},
  }};
  static constexpr std::array<std::array<int, 22>, 5> DroneFakePriceForVipPoints{{
      {0, 0, 0, 0, 0, 0, 0, 5},
      {},
      {},
      {},
      {},
  }};
  static constexpr const char* timerewardForeverProduct = "zentrel.timereward.forever";
  static constexpr const char* proForeverProduct = "zentrel.pro.forever";
  static constexpr const char* giftLogInXProduct = "zentrel.giftlogin.x2";
  // The battle passes' VIP rows, each bought for a season; the catalogue gives no VIP points
  // with them.
  static constexpr const char* battlePassVipProduct = "zentrel.battlepass.vip";
  static constexpr const char* battlePassProVipProduct = "zentrel.battlepass2.vip";
  static constexpr const char* kPaidUserKey = "IsPaidUser";

  // Cost figure × 3 for a position 0 to 70, else 0.
  static int GetVipPoint(int index);
  // The unlock tables' cost at (rank, position) × 3; ranks 2 to 5, any other rank 0.
  static int GetPlayerVipPoint(int index, int rank);
  static int GetDroneVipPoint(int index, int rank);

  // "IsPaidUser" holds 1. Setting it true reports the first purchase to analytics.
  static bool IsPaidUser();
  static void SetIsPaidUser(bool paid);

  static std::string ConsumableProductId(int index);
  static std::string PlayerUnlockProductId(int index, int rank);
  static std::string DroneUnlockProductId(int index, int rank);

  // Whether the store has started; price texts wait for it and show "Opps!" until then.
  static bool IsInitialized();
  // The store's price text; empty without a started store or internet.
  static std::string GetConsumablePriceString(int index);
  static std::string GetConsumablePriceString(const std::string& productId);
  // The store's price; 0 without a started store or internet.
  static double GetConsumablePriceDecimal(int index);
  static double GetConsumablePriceDecimal(const std::string& productId);
  static std::string GetPlayerUnlockPrice(int index, int rank);
  static double GetPlayerUnlockPriceDecimal(int index, int rank);
  static std::string GetDroneUnlockPrice(int index, int rank);
  static double GetDroneUnlockPriceDecimal(int index, int rank);
  static bool NetworkNotReachable();

  // Buys a product; done gets the completed purchase, or none when it was cancelled or failed
  // (or there is no store). A pending purchase calls nothing now.
  static void BuyConsumable(int index, Callback done);
  static void BuyProductID(const std::string& productId, Callback done);
  static void BuyPlayerUnlock(int index, int rank, Callback done);
  static void BuyDroneUnlock(int index, int rank, Callback done);

  // The grant of a product bought while no offer waits for it (a pending purchase completed, a
  // purchase owed from a killed run).
  static void SetProductGrant(const std::string& productId, Callback grant);
  // As SetProductGrant, for a grant that may find it cannot grant a completed purchase yet: it
  // answers false then, and the purchase stays owed (unconfirmed, its chain not run), so the
  // store hands it over again at the next start.
  using OwedGrant = std::function<bool(const engine::PurchaseResult*)>;
  static void SetProductGrantOrLeaveOwed(const std::string& productId, OwedGrant grant);
  static bool HasProductGrant(const std::string& productId);
  // Starts the platform's store, handing its owed purchases to the product grants (so the
  // grants are set first); done(ready) when it has started, false without a store.
  static void Initialize(std::function<void(bool)> done);
};
