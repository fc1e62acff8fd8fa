// The bundle offer cell: the reward row (gems before coins, cells past the bundle hidden but
// for the beginner pack, the frame sized to the cells), the price with its crossed-out twin,
// and the buy press handed to the board.
#include "game/shop/cells/Pack_Button.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/shop/catalogue/Shop_Pack.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/templates/BoardParts.h"

namespace {

class PackButtonTest : public ::testing::Test {
 protected:
  PackButtonTest() {
    engine::GameObject& root = engine::GameObject::Create("Pack");
    button = &root.AddComponent<Pack_Button>();
    engine::GameObject& rewards = SceneParts::Child("Rewards", root, {});
    for (int c = 0; c < 4; ++c) BoardParts::RewardCell(rewards, "Cell" + std::to_string(c), {2.4f * static_cast<float>(c), 0, 0}, 210);
    button->parentRewards = rewards;
    button->borderRenderer = SceneParts::Sprite(SceneParts::Child("Border", root, {}), "Border", {3, 1.5f}, 205);
    button->textPrice = BoardParts::Text(root, "Price", "", {0, -1.2f});
    crossed = &BoardParts::Text(button->textPrice->gameObject(), "Fake", "", {0, 0.4f});
    button->textStatus = BoardParts::Text(SceneParts::Child("Status", root, {}), "Text", "", {});
  }
  Box_Rewards& Cell(int c) const {
    return *button->parentRewards->transform().GetChild(c)->gameObject().GetComponent<Box_Rewards>();
  }

  engine::testing::HeadlessEngine run;
  Pack_Button* button = nullptr;
  engine::TextLabel* crossed = nullptr;
};

TEST_F(PackButtonTest, GemsComeBeforeCoinsAndTheCellsPastTheBundleHide) {
  button->SetInfo(Pack_Button::kBeginnerPack, 14, Shop_Pack::Of({{Shop_Pack::Gems, 10}}), "Pack", "$0.99", "NEW", {}, {}, 0);
  EXPECT_TRUE(Cell(3).gameObject().activeSelf()) << "the beginner pack keeps its fixed cells";
  EXPECT_TRUE(button->textStatus->transform().parent()->gameObject().activeSelf());

  const Shop_Pack pack = Shop_Pack::Of({{Shop_Pack::Gcoins, 25000}, {Shop_Pack::Gems, 300}, {Shop_Pack::DroneCards, 5}});
  button->SetInfo(3, 14, pack, "Pack", "$4.99", "", {}, {}, 2);
  EXPECT_EQ(Cell(0).id, Shop_Pack::Gems);
  EXPECT_EQ(Cell(0).number, 300);
  EXPECT_EQ(Cell(1).id, Shop_Pack::Gcoins);
  EXPECT_EQ(Cell(2).id, Shop_Pack::DroneCards);
  EXPECT_TRUE(Cell(2).objCards->activeSelf()) << "cards show their badge";
  EXPECT_FALSE(Cell(3).gameObject().activeSelf());
  EXPECT_FLOAT_EQ(button->borderRenderer->size().x, 0.248f + 3 * 2.4f);
  EXPECT_FLOAT_EQ(button->parentRewards->transform().localPosition().x, (0.248f + 9.6f) * 0.5f);
  EXPECT_FALSE(button->textStatus->transform().parent()->gameObject().activeSelf()) << "no status, no frame";
  EXPECT_FLOAT_EQ(button->multi, 2);
}

TEST_F(PackButtonTest, TheCrossedOutPriceShowsOnlyWithAValue) {
  button->SetPrice("$4.99", "$9.98");
  EXPECT_EQ(button->textPrice->text(), "$4.99");
  EXPECT_TRUE(crossed->gameObject().activeSelf());
  EXPECT_EQ(crossed->text(), "$9.98");
  button->SetPrice("", "$1");
  EXPECT_EQ(button->textPrice->text(), "$4.99") << "an empty price keeps the one shown";
  EXPECT_FALSE(crossed->gameObject().activeSelf());
  button->SetPrice("$2.99", "");
  EXPECT_FALSE(crossed->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(button->textPrice->transform().localPosition().y, 0);
}

TEST_F(PackButtonTest, ThePressHandsThePackAndProductToTheBoard) {
  button->OnPressedButtonBuy();  // no callback: nothing
  int pressedPack = -1, pressedProduct = -1;
  button->SetInfo(4, 15, Shop_Pack::Of({{Shop_Pack::Gems, 10}}), "", "", "",
                  [&](int pack, int product) { pressedPack = pack, pressedProduct = product; }, {}, 0);
  button->OnPressedButtonBuy();
  EXPECT_EQ(pressedPack, 4);
  EXPECT_EQ(pressedProduct, 15);
}

}  // namespace
