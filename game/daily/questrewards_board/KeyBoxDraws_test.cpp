// Key-box draws: which kinds can come and the amount bounds of each box, with a seeded RNG.
#include "game/daily/questrewards_board/KeyBoxDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {

using P = Shop_Pack;

// Gems above 1 in box 1 come from a premium member's converted bundle.
struct PremiumRun {
  // Members are built before the constructor body runs, so the engine is already up when the
  // preference is written.
  PremiumRun() { PlayerPreferences::SetString("PRO_ExpiryDateTime", "PRO_VERSION_IS_ACTIVED"); }
  engine::testing::HeadlessEngine run;
};

TEST(KeyBoxDraws, DroneExperienceCountsTwiceInBoxZero) {
  engine::Random random(7);
  const Shop_Pack pack = P::Of({{P::DroneExp, 1}, {P::Gems, 1}});
  int exp = 0;
  const int draws = 3000;
  for (int kind : KeyBoxDraws::GetListIndexRandomRewards(pack, draws, 0, random)) {
    EXPECT_TRUE(kind == P::DroneExp || kind == P::Gems);
    exp += kind == P::DroneExp;
  }
  // Two of the three list entries are drone experience, hence 2/3. Over 3000 draws the share's
  // standard deviation is about 0.009, which leaves the 0.04 margin wide.
  EXPECT_NEAR(exp / static_cast<double>(draws), 2.0 / 3, 0.04);
  // Outside box 0 the number of draws must still equal the count asked for.
  EXPECT_EQ(KeyBoxDraws::GetListIndexRandomRewards(pack, 5, 1, random).size(), 5u);
}

TEST(KeyBoxDraws, AmountsStayWithinTheirBounds) {
  PremiumRun premium;
  const struct {
    // The a column is the bundle's own amount. It matters for gems, where 1 and 12 in box 1 lead
    // to different rolls.
    int kind, box, a, low, high;
  } cases[] = {
      {P::Gcoins, 0, 1, 3000, 9000},
      {P::Gcoins, 1, 1, 10000, 15000},
      {P::Gcoins, 2, 1, 20000, 40000},
      {P::Gems, 1, 1, 30, 60},
      {P::Gems, 1, 12, 18, 30},
      {P::Gems, 2, 1, 200, 300},
      {P::Gems, 2, 7, 7, 7},
      {P::Item0, 0, 5, 1, 1},
      {P::Item2, 1, 5, 2, 4},
      {P::Overdrive, 1, 1, 2, 4},
      {P::Overdrive, 2, 1, 3, 5},
      {P::Energy, 1, 1, 30, 50},
      {P::DeviceC, 1, 1, 1, 3},
      {P::DeviceB, 2, 4, 1, 1},
      {P::DroneExp, 0, 1, 5000, 12000},
      {P::DroneExp, 1, 1, 20000, 36000},
      {P::DroneExp, 2, 1, 45000, 60000},
      {P::DroneCards, 1, 1, 5, 8},
      {P::DroneCards, 2, 1, 10, 20},
      {P::PlayerCards, 2, 1, 3, 7},
      {P::WingCoins, 0, 1, 3, 8},
      {P::WingCoins, 2, 1, 35, 55},
      {P::VipPoint, 1, 1, 2, 3},
      {P::VipPoint, 2, 1, 5, 5},
  };
  // One generator runs through the whole table, so adding or moving a row changes the draws of the
  // rows after it.
  engine::Random random(11);
  for (const auto& c : cases) {
    int low = INT_MAX, high = INT_MIN;
    // The widest roll here has 21 values, gold in box 2, so 400 draws miss one of its ends with a
    // chance of only a few in a billion.
    for (int i = 0; i < 400; ++i) {
      const int amount = KeyBoxDraws::Amount(c.kind, c.box, c.a, random);
      low = std::min(low, amount);
      high = std::max(high, amount);
    }
    // Compares the reached extremes exactly, so a range that has become too narrow fails as well
    // as one too wide.
    EXPECT_EQ(low, c.low) << "kind " << c.kind << " box " << c.box;
    EXPECT_EQ(high, c.high) << "kind " << c.kind << " box " << c.box;
  }
}

TEST(KeyBoxDraws, APremiumMembersBoxOneGemsComeInEnergyShopSteps) {
  PremiumRun premium;
  engine::Random random(3);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(KeyBoxDraws::Amount(P::Gems, 1, 12, random));
  // The energy rolls 30, 40 and 50 become 18, 24 and 30 gems. Comparing the whole set also shows
  // that no amount in between turns up.
  EXPECT_EQ(seen, (std::set<int>{18, 24, 30}));
}

}  // namespace
