// The store's offer side: VIP points per product, unlock identifiers, prices, and the chain
// every completed purchase runs, with cancelled, failed and pending answers granting nothing.
#include "game/shop/iap/IAP_Manager.h"

#include <gtest/gtest.h>

#include "engine/core/TempDirectory.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/shop/iap/StoreStart_test.h"

namespace {

TEST(IAPManagerTest, VipPointsPerProductAndRank) {
  // The calls run while this table is being filled, so every result is already worked out before
  // the first comparison.
  const struct {
    int points, expected;
  } cases[] = {
      {IAP_Manager::GetVipPoint(-1), 0},          {IAP_Manager::GetVipPoint(71), 0},
      {IAP_Manager::GetVipPoint(28), 0},          {IAP_Manager::GetVipPoint(18), 150},
      {IAP_Manager::GetVipPoint(55), 3},          {IAP_Manager::GetPlayerVipPoint(15, 5), 120},
      {IAP_Manager::GetPlayerVipPoint(0, 2), 0},  {IAP_Manager::GetPlayerVipPoint(4, 1), 0},
      {IAP_Manager::GetPlayerVipPoint(22, 2), 0}, {IAP_Manager::GetDroneVipPoint(7, 2), 15},
      {IAP_Manager::GetDroneVipPoint(7, 3), 0},
  };
  // By now the entries are plain numbers, so the position in the message is what leads back to the
  // call: "case 3" is the fourth entry, product 18 with 150 points.
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].points, cases[i].expected) << "case " << i;
}

// The first argument counts from 0 and the identifier from 1, so (3, 4) ends in "ss4" and drone 7
// in "droneunlock8". The rank chooses the part before the number: none for 2, then s, ss, x and xs
// for 3 to 6. A consumable's index goes in unshifted.
TEST(IAPManagerTest, UnlockProductIdsByRank) {
  EXPECT_EQ(IAP_Manager::PlayerUnlockProductId(0, 2), "zentrel.playerunlock1");
  EXPECT_EQ(IAP_Manager::PlayerUnlockProductId(0, 3), "zentrel.playerunlock.s1");
  EXPECT_EQ(IAP_Manager::PlayerUnlockProductId(3, 4), "zentrel.playerunlock.ss4");
  EXPECT_EQ(IAP_Manager::PlayerUnlockProductId(1, 5), "zentrel.playerunlock.x2");
  EXPECT_EQ(IAP_Manager::PlayerUnlockProductId(0, 6), "zentrel.playerunlock.xs1");
  EXPECT_EQ(IAP_Manager::DroneUnlockProductId(7, 2), "zentrel.droneunlock8");
  EXPECT_EQ(IAP_Manager::ConsumableProductId(12), "zentrel.consumable12");
}

// A start of the store over the game's product table, the mission pass's purchase mission set up.
class StoreRun : public shop_testing::StoreStart {
 public:
  // grant: what the run grants for product 12 when no offer waits for it.
  StoreRun(const engine::TempDirectory& data, const char* outcome, const IAP_Manager::OwedGrant& grant = {})
      : StoreStart(data, outcome, [&] {
          // Has to be in place before the store starts, because a purchase still owed is handed
          // over during that start. An empty grant registers nothing.
          if (grant) IAP_Manager::SetProductGrantOrLeaveOwed("zentrel.consumable12", grant);
          // Only a missing mission is set up, so a count saved by an earlier run over the same
          // directory is left alone. The last test relies on this: it reads 1 at its fourth start
          // for a purchase granted at its third.
          if (Board_BattlePassPro::GetMissionInfo(Board_BattlePassPro::kPurchaseMission).ID == -1)
            Board_BattlePassPro::ResetIAPMissions();
        }) {}

  // Purchases the mission pass's purchase mission has counted.
  static int PurchasesCounted() {
    return Board_BattlePassPro::GetMissionInfo(Board_BattlePassPro::kPurchaseMission).Point;
  }
};

TEST(IAPManagerTest, StoreTableHasPricesForEveryConsumable) {
  engine::TempDirectory data{"iap-test"};
  StoreRun run(data, "success");
  ASSERT_TRUE(IAP_Manager::IsInitialized());
  EXPECT_EQ(IAP_Manager::GetConsumablePriceString(0), "$9.99");
  EXPECT_NEAR(IAP_Manager::GetConsumablePriceDecimal(28), 0.99, 1e-6);
  EXPECT_EQ(IAP_Manager::GetConsumablePriceString(70), "$29.99");
  EXPECT_EQ(IAP_Manager::GetPlayerUnlockPrice(3, 4).empty(), false);
  // An identifier the table doesn't hold answers with empty text.
  EXPECT_EQ(IAP_Manager::GetConsumablePriceString("zentrel.unknown"), "");
}

TEST(IAPManagerTest, ACompletedPurchaseRunsTheChainAndOnlyTheFirstMarksThePaidUser) {
  engine::TempDirectory data{"iap-test"};
  StoreRun run(data, "success");
  EXPECT_FALSE(IAP_Manager::IsPaidUser());
  // Buy returns an optional, so comparing with true also fails when no answer came at all.
  EXPECT_EQ(run.Buy(12), true);
  EXPECT_TRUE(IAP_Manager::IsPaidUser());
  EXPECT_EQ(ProgressHooks::Current().IntDefault("IsPaidUser", 0), 1) << "what the cloud save carries";
  EXPECT_EQ(run.Buy(13), true);
  // The second purchase counts although the paid mark was already set, so the mission counts
  // purchases and not first purchases.
  EXPECT_EQ(StoreRun::PurchasesCounted(), 2);
}

TEST(IAPManagerTest, CancelledAndFailedPurchasesGrantNothingAndCountNothing) {
  for (const char* outcome : {"cancel", "fail"}) {
    // A new directory for each outcome keeps the saves of one pass out of the other.
    engine::TempDirectory data{"iap-test"};
    StoreRun run(data, outcome);
    // False here means the offer was answered with no purchase, which differs from the empty
    // optional of a pending one.
    EXPECT_EQ(run.Buy(12), false) << outcome;
    EXPECT_FALSE(IAP_Manager::IsPaidUser());
    EXPECT_EQ(StoreRun::PurchasesCounted(), 0);
  }
}

TEST(IAPManagerTest, APendingPurchaseGrantsOnlyWhenTheStoreReportsItComplete) {
  // The three starts share this directory, and each scope ends its engine before the next one
  // begins, so what passes between them is what was saved.
  engine::TempDirectory data{"iap-test"};
  {
    StoreRun run(data, "pending");
    EXPECT_FALSE(run.Buy(12).has_value());  // the offer hears nothing yet
    EXPECT_FALSE(IAP_Manager::IsPaidUser());
  }
  int granted = 0;
  const auto grant = [&](const engine::PurchaseResult* bought) {
    // A null result is a call without a purchase and isn't counted.
    granted += bought ? 1 : 0;
    return true;
  };
  {
    StoreRun run(data, "success", grant);  // the next start: the store reports it complete
    // Nothing is bought in this scope: the grant has run by the time the constructor finishes
    // waiting for the store.
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(IAP_Manager::IsPaidUser());
    EXPECT_EQ(StoreRun::PurchasesCounted(), 1);
  }
  {
    StoreRun run(data, "success", grant);
    EXPECT_EQ(granted, 1);  // confirmed: not delivered again
  }
}

TEST(IAPManagerTest, APurchaseItsGrantCannotGrantYetStaysOwedAndUncountedUntilItCan) {
  engine::TempDirectory data{"iap-test"};
  {
    StoreRun run(data, "pending");
    EXPECT_FALSE(run.Buy(12).has_value());
  }
  int handedOver = 0;
  bool canGrant = false;
  // Captures canGrant by reference, so the loop below changes the answer without building a new
  // grant.
  const auto grant = [&](const engine::PurchaseResult* bought) {
    handedOver += bought ? 1 : 0;
    return canGrant;
  };
  // The hand-over count goes 1, 2, 3 and stays at 3: two refusals, the grant at the third start,
  // and nothing left to deliver at the fourth.
  for (const bool can : {false, false, true, true}) {
    canGrant = can;
    StoreRun run(data, "success", grant);
    EXPECT_EQ(IAP_Manager::IsPaidUser(), can) << "the chain runs only with the grant";
    EXPECT_EQ(StoreRun::PurchasesCounted(), can ? 1 : 0);
  }
  EXPECT_EQ(handedOver, 3) << "handed over at every start until it was granted, then confirmed";
}

}  // namespace
