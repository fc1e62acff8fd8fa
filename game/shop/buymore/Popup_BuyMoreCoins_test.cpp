// The buy-more-coins offer grants the coins of the bought pack (the largest doubled from tech
// lab level 8), and nothing for a product that is none of its packs.
#include "game/shop/buymore/Popup_BuyMoreCoins.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/store/GameDatas.h"

namespace {

TEST(BuyMoreCoins, CoinsByProductAndTechLabLevel) {
  const struct {
    int product, level, coins;
  } cases[] = {{30, 0, 800000}, {31, 9, 4000000}, {32, 7, 12000000}, {32, 8, 24000000},
               {0, 8, 0},       {33, 0, 0},       {-1, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(Popup_BuyMoreCoins::CoinsOf(c.product, c.level), c.coins) << c.product << " at " << c.level;
}

TEST(BuyMoreCoins, AnUnknownProductGrantsNothingAndIsLogged) {
  engine::testing::HeadlessEngine run;
  foundation::testing::LogCapture log;
  auto& popup = engine::GameObject::Create("BuyMoreCoins").AddComponent<Popup_BuyMoreCoins>();
  const int coins = GameDatas::Coins();
  popup.OnPurchased(7, true);
  EXPECT_EQ(GameDatas::Coins(), coins);
  EXPECT_FALSE(log.texts().empty());
  popup.OnPurchased(31, false);
  EXPECT_EQ(GameDatas::Coins(), coins);
  popup.OnPurchased(31, true);
  EXPECT_EQ(GameDatas::Coins(), coins + 4000000);
  EXPECT_EQ(GameDatas::VipPoints(), 240);
}

}  // namespace
