// The reward-cell look on a reward cover: which kinds go without a frame, which show the cards
// badge, and the icon scale of each kind.
#include "game/shop/cells/RewardCells.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/templates/BoardParts.h"

namespace {

// The cases share one cell, so each also checks that Show replaces what the kind before it left:
// the badge that PlayerCards turns on has to be off again for Key0, and the frame missing on
// Overdrive has to be back for DeviceC. Only the Cover place is covered; the smaller cards of an
// offer are not.
TEST(RewardCells, EachKindOnACoverHasItsFrameBadgeAndIconScale) {
  const struct {
    int index;
    bool frame, cards;
    float scale;
  } cases[] = {
      {Shop_Pack::Gcoins, true, false, 1},        {Shop_Pack::Item0, false, false, 1.42f},
      {Shop_Pack::Item3, false, false, 1.42f},    {Shop_Pack::Overdrive, false, false, 1.28f},
      {Shop_Pack::DeviceC, true, false, 0.8f},    {Shop_Pack::DeviceSS, true, false, 0.8f},
      {Shop_Pack::DroneCards, true, true, 1},     {Shop_Pack::PlayerCards, true, true, 1},
      {Shop_Pack::Key0, true, false, 0.8f},       {Shop_Pack::Key2, true, false, 0.8f},
      {Shop_Pack::WingCoins, true, false, 1.25f}, {Shop_Pack::TimeRewards, true, false, 1.25f},
      {Shop_Pack::VipPoint, true, false, 1.5f},   {Shop_Pack::DroneExp, true, false, 1},
  };
  engine::testing::HeadlessEngine run;
  Box_Rewards& cell = BoardParts::RewardCell(engine::GameObject::Create("Cover"), "Cell", {}, 0);
  for (const auto& c : cases) {
    // Every case fails on the same expectation lines, so the index in the message tells which kind
    // it was.
    SCOPED_TRACE(c.index);
    RewardCells::Show(cell, c.index, 3, CellPlace::Cover);
    // An unframed kind gets a default-made sprite, whose name is expected to be empty.
    EXPECT_EQ(cell.boxRenderer->sprite().name, c.frame ? DataShopPack::GetBoxSpriteGeneral(c.index).name : "");
    EXPECT_EQ(cell.objCards->activeSelf(), c.cards);
    EXPECT_FLOAT_EQ(cell.iconRenderer->transform().localScale().x, c.scale);
    EXPECT_EQ(cell.id, c.index);
  }
}

}  // namespace
