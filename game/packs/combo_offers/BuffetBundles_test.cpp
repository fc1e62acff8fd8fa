// The buffets' bundles and their slot rules.
#include "game/packs/combo_offers/BuffetBundles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the amounts against literal numbers, so a change to a row of the tables must be repeated
// here.
TEST(BuffetBundles, EachLevelHoldsItsFiveAmounts) {
  struct Case {
    Shop_Pack pack;
    int coins, gems, droneExp, keys2, wingCoins;
  };
  for (const Case& c : {Case{BuffetBundles::Fighter(0), 800000, 5000, 1000000, 60, 500},
                        Case{BuffetBundles::Fighter(1), 2000000, 10000, 3000000, 160, 1350},
                        Case{BuffetBundles::Fighter(2), 5000000, 25000, 6500000, 350, 3000},
                        Case{BuffetBundles::Supply(0), 1500000, 8000, 1800000, 100, 800}}) {
    SCOPED_TRACE(c.coins);
    // Compares the whole list of kinds, so an extra kind in a bundle fails as well as a missing
    // one.
    EXPECT_EQ(Shop_Pack::GetListIndexRewards(c.pack),
              (std::vector<int>{Shop_Pack::Gcoins, Shop_Pack::Gems, Shop_Pack::DroneExp, Shop_Pack::Key2,
                                Shop_Pack::WingCoins}));
    EXPECT_EQ(c.pack.amounts[Shop_Pack::Gcoins], c.coins);
    EXPECT_EQ(c.pack.amounts[Shop_Pack::Gems], c.gems);
    EXPECT_EQ(c.pack.amounts[Shop_Pack::DroneExp], c.droneExp);
    EXPECT_EQ(c.pack.amounts[Shop_Pack::Key2], c.keys2);
    EXPECT_EQ(c.pack.amounts[Shop_Pack::WingCoins], c.wingCoins);
  }
  EXPECT_TRUE(Shop_Pack::GetListIndexRewards(BuffetBundles::Supply(1)).empty()) << "the supply buffet has one level";
  EXPECT_TRUE(Shop_Pack::GetListIndexRewards(BuffetBundles::Fighter(3)).empty());
}

TEST(BuffetSlotRules, ValuesNameTheirKind) {
  using K = BuffetBundles::SlotKind;
  struct Case {
    int value;
    K kind;
  };
  // The values sit on both sides of the limits at 0 and 1000, and 19999 is the last device id.
  for (const Case& c : {Case{-1, K::Empty}, Case{0, K::Reward}, Case{999, K::Reward}, Case{1000, K::Device},
                        Case{5015, K::Device}, Case{19999, K::Device}, Case{20001, K::Drone}}) {
    EXPECT_EQ(BuffetBundles::KindOf(c.value), c.kind) << c.value;
  }
  // Rank 4 ends each id in 15, with the type in the thousands; DeviceRank turns 3015 back into 4.
  EXPECT_EQ(BuffetBundles::DeviceChoices(4), (std::vector<int>{1015, 2015, 3015, 4015, 5015}));
  EXPECT_EQ(BuffetBundles::DeviceRank(3015), 4);
}

TEST(BuffetSlotRules, NextGoesToTheFirstEmptySlotOnElseTheLastBefore) {
  struct Case {
    std::vector<int> slots;
    int current, next;
  };
  // From slot 3 of {7, -1, -1, 3} nothing is free onwards, so the backward pass finds 2, not 1;
  // from slot 0 the forward pass finds 1. In {-1, -1, 4, -1} slot 3 wins over slot 1, as forward
  // comes first.
  for (const Case& c : {Case{{-1, 5}, 1, 0}, Case{{7, -1, -1, 3}, 3, 2}, Case{{7, -1, -1, 3}, 0, 1},
                        Case{{-1, -1, 4, -1}, 2, 3}, Case{{1, 2, 3, 4}, 1, -1}}) {
    EXPECT_EQ(BuffetBundles::NextSlot(c.slots, c.current), c.next) << "from " << c.current;
  }
  // The 0 in the last slot is a reward kind, so it counts as filled.
  EXPECT_TRUE(BuffetBundles::IsComplete({1, 1015, 20002, 0}));
  EXPECT_FALSE(BuffetBundles::IsComplete({1, -1, 20002, 0}));
}

TEST(BuffetSlotRules, ADroneHeldByAnotherSlotIsNotListed) {
  const std::vector<Player_Info> offers{{20002, {}, 3, true}, {20003, {}, 4, true}};
  // Slots 1 and 2 hold the same drone but the offers list it once; the second lookup finds nothing
  // and must leave the list alone.
  const std::vector<int> slots{-1, 20003, 20003, 1};
  auto ids = [](const std::vector<Player_Info>& list) {
    std::vector<int> out;
    for (const Player_Info& d : list) out.push_back(d.id);
    return out;
  };
  EXPECT_EQ(ids(BuffetBundles::DronesToList(offers, slots, 0)), (std::vector<int>{20002}))
      << "held by slot 1 while slot 0 is chosen";
  EXPECT_EQ(ids(BuffetBundles::DronesToList(offers, {-1, 20003}, 1)), (std::vector<int>{20002, 20003}))
      << "listed again for its own slot";
}

}  // namespace
