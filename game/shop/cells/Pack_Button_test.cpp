// The bundle offer cell: its cells in order with gems before coins, the cells it does not use
// hidden, the crossed-out price, the VIP-point label and the buy button's hand-over.
#include "game/shop/cells/Pack_Button.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/rewards/RewardTemplates.h"

namespace {

using P = Shop_Pack;

// Builds a small pack by hand: four reward cells in a row, a price with a crossed-out child, and a
// VIP label. Name, status and border stay unset, so SetInfo also runs here with those parts
// missing.
class PackButton : public ::testing::Test {
 protected:
  PackButton() {
    // The templates have to be registered before the reward cell template is loaded below.
    RegisterRewardTemplates();
    engine::GameObject& root = engine::GameObject::Create("Pack");
    cell = &root.AddComponent<Pack_Button>();
    engine::GameObject& row = engine::GameObject::Create("Rewards", &root.transform());
    for (int i = 0; i < 4; ++i) engine::Instantiate(*engine::Resources::Load(kBoxRewardsTemplate), &row.transform());
    cell->parentRewards = row.transform();
    engine::GameObject& price = engine::GameObject::Create("Price", &root.transform());
    // Starts off the middle line so that the later check for y = 0 can tell a moved price from an
    // untouched one.
    price.transform().SetLocalPosition({0, -0.4f, 0});
    cell->textPrice = price.AddComponent<engine::TextLabel>();
    // Must be the price's first child, which is where the cell looks for the crossed-out text.
    fake = &engine::GameObject::Create("Fake", &price.transform()).AddComponent<engine::TextLabel>();
    cell->textVipPoint = engine::GameObject::Create("Vip", &root.transform()).AddComponent<engine::TextLabel>();
  }
  // Expects i from 0 to 3 and a Box_Rewards on that child; neither is checked.
  Box_Rewards& Cell(int i) { return *cell->parentRewards->GetChild(i)->gameObject().GetComponent<Box_Rewards>(); }

  // Declared as a member so the engine is already running when the constructor body creates
  // objects.
  engine::testing::HeadlessEngine run;
  Pack_Button* cell = nullptr;
  engine::TextLabel* fake = nullptr;
};

TEST_F(PackButton, GemsComeBeforeCoinsAndUnusedCellsHide) {
  // Two rewards on four cells leave cells 2 and 3 to be hidden.
  cell->SetInfo(0, -1, P::Of({{P::Gcoins, 25000}, {P::Gems, 300}}), "Pack", "Free", "", nullptr, {}, 0);
  EXPECT_EQ(Cell(0).id, P::Gems);
  EXPECT_EQ(Cell(0).number, 300);
  EXPECT_EQ(Cell(1).id, P::Gcoins);
  EXPECT_FALSE(Cell(2).gameObject().activeSelf());
  EXPECT_FALSE(Cell(3).gameObject().activeSelf());
  // One reward would normally hide cell 1; it stays active from the call before because the
  // beginner pack skips the hiding step.
  cell->SetInfo(Pack_Button::kBeginnerPack, -1, P::Of({{P::Gems, 5}}), "Pack", "Free", "", nullptr, {}, 0);
  EXPECT_TRUE(Cell(1).gameObject().activeSelf()) << "the beginner pack keeps its fixed cells";
}

TEST_F(PackButton, TheCrossedOutPriceShowsOnlyWithAPrice) {
  cell->SetPrice("$4.99", "$9.99");
  EXPECT_EQ(cell->textPrice->text(), "$4.99");
  EXPECT_TRUE(fake->gameObject().activeSelf());
  EXPECT_EQ(fake->text(), "$9.99");
  cell->SetPrice("", "$9.99");
  EXPECT_EQ(cell->textPrice->text(), "$4.99") << "an empty price keeps the one shown";
  EXPECT_FALSE(fake->gameObject().activeSelf());
  // The empty second price triggers the move from y = -0.4 to 0.
  cell->SetPrice("$1.99", "");
  EXPECT_FALSE(fake->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(cell->textPrice->transform().localPosition().y, 0) << "the price takes the middle";
}

TEST_F(PackButton, TheBuyButtonHandsOverItsIdsAndTheVipLabelClearsAtZero) {
  // Runs before any SetInfo, while the callback is still empty.
  cell->OnPressedButtonBuy();  // no callback: nothing
  int pack = -1, product = -1;
  cell->SetInfo(
      2, 99999, P::Of({{P::Gems, 5}}), "Pack", "Free", "", [&](int p, int q) { pack = p, product = q; }, {}, 0);
  cell->OnPressedButtonBuy();
  EXPECT_EQ(pack, 2);
  EXPECT_EQ(product, 99999);
  cell->SetVipPoint(15);
  // Matches only the number and the space after it, as the words that follow depend on the
  // language.
  EXPECT_NE(cell->textVipPoint->text().find("+15 "), std::string::npos);
  cell->SetVipPoint(0);
  EXPECT_TRUE(cell->textVipPoint->text().empty());
}

}  // namespace
