// The drop-item board, headless, from an input script on a fresh data folder: the home menu
// bar's items button opens it on stat 0 of the first tab, which a VIP 1 player with 90 wing
// coins buys; a second press buys nothing more (a single stat is bought once).
#include <gtest/gtest.h>

#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/ProgressCounts.h"
#include "game/records/items/Board_Items.h"
#include "game/ui/boards/BoardManager.h"
#include "game/upgrades/scene/ItemsLayout.h"
#include "tests/e2e/upgrades/UpgradesRun_test.h"

namespace upgrades_e2e {
namespace {

using e2e::At;

constexpr At kMenuItems{4.24f, -8.6f};
constexpr At kUpgrade{ItemsLayout::kUpgrade.x, ItemsLayout::kUpgrade.y};
constexpr int kOpen = kHomeReady, kBuy = kOpen + 120, kAgain = kBuy + 20;

class DropItems : public UpgradesRun {};

TEST_F(DropItems, AVipOnePlayerBuysStatZeroOfTheFirstTabForNinetyWingCoins) {
  Start({{kOpen, kMenuItems}, {kBuy, kUpgrade}, {kAgain, kUpgrade}});
  GameDatas::SetVipPoints(ProgressCounts::listVipPointNeeds[0]);
  GameDatas::SetWingCoins(90);
  Launch();

  RunTo(kBuy - 4);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardDropItems) << "the menu bar's items button";
  EXPECT_EQ(Board_Items::GetStatPoints(1, 0), 0);
  Screenshot("items");

  RunTo(kAgain + 10);
  EXPECT_EQ(Board_Items::GetStatPoints(1, 0), 1);
  EXPECT_EQ(GameDatas::WingCoins(), 0);
  Screenshot("items_bought");
}

}  // namespace
}  // namespace upgrades_e2e
