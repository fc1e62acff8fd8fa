// The store grants of the packs' real-money products.
#include "game/packs/scene/PackStoreGrants.h"

#include <gtest/gtest.h>

#include "engine/core/TempDirectory.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/GameDatas.h"
#include "game/packs/combo_offers/ComboOffers.h"
#include "game/packs/combo_packs/ShipSaleChoices.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/shop/iap/StoreStart_test.h"

namespace {

// Each grant is looked up by the store id that ConsumableProductId gives for the number, so a
// product that Install leaves out fails here. The pack text is just the label printed with the
// failure.
TEST(PackStoreGrants, EachPackProductHasAGrantAndNoOtherDoes) {
  engine::testing::HeadlessEngine run;
  PackStoreGrants::Install();
  struct Case {
    const char* pack;
    int product;
  };
  const Case cases[] = {
      {"defeat-boss pack", 11},
      {"unlock-zone pack", 12},
      {"beginner pack", 13},
      {"beginner second offer", 27},
      {"weekly bundle 0", 14},
      {"weekly bundle 4", 18},
      {"daily pack 1", 19},
      {"daily pack 2", 20},
      {"supply buffet", 48},
      {"ship sale level 0", 42},
      {"ship sale level 2", 44},
      {"unlock-ship offer up to 3 stars", 65},
      {"unlock-ship offer of a legendary ship", 70},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(IAP_Manager::HasProductGrant(IAP_Manager::ConsumableProductId(c.product))) << c.pack;
  // These numbers sit just outside the granted ones: 10 comes before the first pack at 11, 21
  // follows daily pack 2 at 20, 26 and 28 stand on either side of 27, 41 and 45 around the ship
  // sales at 42 to 44, and 64 before the unlock-ship offers.
  for (const int other : {10, 21, 26, 28, 41, 45, 64})
    EXPECT_FALSE(IAP_Manager::HasProductGrant(IAP_Manager::ConsumableProductId(other)))
        << "product " << other << " is no pack's";
}

// A start whose store answers with `outcome`, the packs' grants installed before it starts.
struct StoreStart : shop_testing::StoreStart {
  StoreStart(const engine::TempDirectory& data, const char* outcome)
      : shop_testing::StoreStart(data, outcome, &PackStoreGrants::Install) {}
};

// Each case makes four starts over one data directory: a pending purchase, a completed one with no
// ship kept, then two more after the ship is kept. The purchase has to stay owed through the
// second start and be granted by the third.
TEST(PackStoreGrants, AShipSaleCompletedLaterGrantsTheShipChosenAtItsTapOnceAndStaysOwedWithoutIt) {
  struct Case {
    const char* sale;
    int product;
    ShipSaleChoices::Choice chosen;
    int coins, gems;
    bool setsShipLevel;
  };
  const Case cases[] = {
      {"combo carousel, level 1",
       ComboOffers::listIdPurchases1[1],
       {10005, 5, 1},
       ComboOffers::coinValues[1],
       ComboOffers::gemValues[1],
       false},
      {"unlock-ship popup", 66, {10006, 3, 40}, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sale);
    // Declared outside the starts, so what one start saves is still there for the next.
    engine::TempDirectory data{"pack-store-grants"};
    { EXPECT_FALSE(StoreStart(data, "pending").Buy(c.product).has_value()) << "pending"; }
    // Filled in the second start while the purchase is still owed, then used as the baseline for
    // both later starts.
    int coins = 0, gems = 0;
    {
      StoreStart start(data, "success");  // the store completes it, but no ship was kept at the tap
      EXPECT_FALSE(Player_Saved_Datas::IsPlayerUnlocked(c.chosen.ship));
      EXPECT_EQ(GameDatas::VipPoints(), 0);
      EXPECT_FALSE(IAP_Manager::IsPaidUser()) << "left owed: the purchase's chain has not run";
      coins = GameDatas::Coins();
      gems = GameDatas::Gems();
      // The choice is kept after this start has already left the purchase owed, so it is the next
      // start that finds it and grants.
      ShipSaleChoices::Keep(c.product, c.chosen);
    }
    // Both rounds compare with the same baseline, so a second grant in the last start would break
    // the sums.
    for (int again = 0; again < 2; ++again) {
      SCOPED_TRACE(again == 0 ? "the start that hands it over again" : "the start after");
      StoreStart start(data, "success");
      EXPECT_TRUE(Player_Saved_Datas::IsPlayerUnlocked(c.chosen.ship));
      EXPECT_EQ(Player_Saved_Datas::GetPlayerRank(c.chosen.ship), c.chosen.rank);
      // Rank is compared in both cases, but level just for the unlock-ship popup.
      if (c.setsShipLevel) {
        EXPECT_EQ(Player_Saved_Datas::GetPlayerLevel(c.chosen.ship), c.chosen.level);
      }
      EXPECT_EQ(GameDatas::Coins(), coins + c.coins);
      EXPECT_EQ(GameDatas::Gems(), gems + c.gems);
      EXPECT_EQ(GameDatas::VipPoints(), IAP_Manager::GetVipPoint(c.product)) << "once";
      EXPECT_TRUE(IAP_Manager::IsPaidUser());
      EXPECT_FALSE(ShipSaleChoices::Kept(c.product).has_value()) << "the kept ship is cleared with the grant";
    }
  }
}

}  // namespace
