/*
 * Checks the reward cell through the real template: the short form of counts, the frame and box
 * that follow the count's width, the parts SetInfo fills or hides, and the grey state. The fixture
 * registers the templates once per suite, then builds a fresh cell for each test. The count test
 * runs all its rows on a single cell, so it also shows that a wide count leaves nothing behind for
 * the next one.
 */
#include "game/ui/rewards/Box_Rewards.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/ui/rewards/RewardTemplates.h"

namespace {

using engine::Material;

// The cases sit on both sides of each unit change. The unit follows the whole count, while the
// digits are rounded afterwards: 999,999,999 is below a billion, so it stays in millions and reads
// "1000M", not "1B".
TEST(ShortNumber, ThresholdsOfThousandsMillionsAndBillions) {
  struct Case {
    int count;
    const char* shown;
  };
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {999'999, "999999"},   // no grouping
      {1'000'000, "1000K"},  // a million is still thousands
      {1'500'000, "1500K"},
      {25'000'000, "25000K"},
      {12'345'678, "12345.68K"},  // seven significant digits, then three decimals at most
      {99'999'999, "100000K"},    // the single-precision value is 100000
      {100'000'000, "100M"},
      {123'456'789, "123.457M"},
      {999'999'999, "1000M"},
      {1'000'000'000, "1B"},
      {1'000'500'000, "1.001B"},  // halves round up
      {2'000'000'000, "2B"},
      {2'147'483'647, "2.147B"},
  };
  for (const Case& c : cases) EXPECT_EQ(Box_Rewards::GetShortNumber(c.count), c.shown) << c.count;
}

// Members are built in the order they are declared, so the engine has to stay above the object,
// and the object above the cell reference taken from it.
struct Cell : ::testing::Test {
  static void SetUpTestSuite() { RegisterRewardTemplates(); }

  engine::testing::HeadlessEngine run;
  engine::GameObject& object = *engine::Instantiate(*engine::Resources::Load(kBoxRewardsTemplate));
  Box_Rewards& cell = *object.GetComponent<Box_Rewards>();

  // The frame is the parent of the bonus label, so its active flag tells whether frame and text
  // show together.
  engine::GameObject& BonusFrame() const { return object.transform().Find("Bonus")->gameObject(); }
};

TEST_F(Cell, CountsShowAnXAndAFrameFittedToTheTextOrNothingBelowOne) {
  struct Case {
    int count;
    const char* text;
    float fontSize;
    float frameWidth;  // 0: no frame; the width the count's length gives
    bool byLength;     // the text is narrow enough for the frame to keep exactly that width
  };
  const Case cases[] = {
      {50, "x50", 4, 1.14f, true},
      {1, "x1", 4, 0.88f, true},
      {0, "", 4, 0, false},
      {-5, "", 4, 0, false},
      {99'999, "x99999", 4, 1.92f, false},
      {999'999, "x999999", 4, 2, false},
      {1'500'000, "x1500K", 4, 1.92f, false},
      {100'000'000, "x100M", 4, 1.66f, true},
      {20'000, "x20000", 8, 1.66f, false},  // a small cell's count grown back to a readable size
      {800'000, "x800000", 8, 2, false},
      {50, "x50", 4, 1.14f, true},  // after a wide count the box has its own width again
      {0, "", 4, 0, false},
  };
  // Free width the frame must leave beyond the measured text, both ends together.
  constexpr float kRoomForTheEnds = 0.3f;
  // Read before the first SetNumber, because a wide count widens the box.
  const float ownBox = cell.boxRenderer->size().x;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // The font comes before the count, as the frame is checked against the text's width in that
    // font. Each row sets it anew, or the 8 of the earlier rows would carry over to the last ones.
    cell.textNumber->SetFontSize(c.fontSize);
    cell.SetNumber(c.count);
    EXPECT_EQ(cell.number, c.count);
    EXPECT_EQ(cell.textNumber->text(), c.text);
    EXPECT_EQ(cell.borderNumber->enabled(), c.frameWidth > 0);
    if (c.frameWidth > 0) {
      const float width = cell.borderNumber->size().x;
      // The exact rows follow 0.26 per character plus 0.36: "x50" has three characters, so 0.78 +
      // 0.36 = 1.14. For the wider texts the listed width is only a lower bound.
      if (c.byLength) {
        EXPECT_NEAR(width, c.frameWidth, 1e-5f);
      }
      EXPECT_GE(width, c.frameWidth - 1e-5f);
      EXPECT_GE(width, cell.textNumber->preferredWidth() + kRoomForTheEnds);
      EXPECT_FLOAT_EQ(cell.textNumber->rectSize().x, width);
      EXPECT_FLOAT_EQ(cell.borderNumber->size().y, cell.yChar);
    }
    // The box holds its count: never narrower than the count's frame nor than its own width.
    const float box = cell.boxRenderer->size().x;
    // The box is 1.5 wide by itself. "x50" at 1.14 leaves it alone, while "x100M" at 1.66 must
    // make it wider than the frame, not merely equal.
    if (cell.borderNumber->enabled() && cell.borderNumber->size().x > ownBox) {
      EXPECT_GT(box, cell.borderNumber->size().x);
    } else {
      EXPECT_FLOAT_EQ(box, ownBox);
    }
  }
}

TEST_F(Cell, SetInfoFillsTheCellAndHidesAnEmptyBonusKeepingItsText) {
  const engine::Sprite box = engine::Sprite::Named("Box_Gold"), icon = engine::Sprite::Named("Icon_Gcoin");
  cell.SetInfo(box, icon, 250, true, 0.8f, "+20%");
  EXPECT_EQ(cell.boxRenderer->sprite(), box);
  EXPECT_EQ(cell.iconRenderer->sprite(), icon);
  EXPECT_EQ(cell.iconRenderer->transform().localScale(), (engine::Vector3{0.8f, 0.8f, 1}));
  EXPECT_TRUE(cell.objCards->activeSelf());
  EXPECT_TRUE(BonusFrame().activeSelf());
  EXPECT_EQ(cell.textBonus->text(), "+20%");
  EXPECT_EQ(cell.textNumber->text(), "x250");
  EXPECT_EQ(cell.number, 250);

  // The second call reverses the first on the same cell: an empty sprite clears the box picture,
  // and the empty bonus hides the frame without erasing the label's "+20%".
  cell.SetInfo(engine::Sprite{}, icon, 0, false, 1, "");
  EXPECT_TRUE(cell.boxRenderer->sprite().empty());
  EXPECT_FALSE(cell.objCards->activeSelf());
  EXPECT_FALSE(BonusFrame().activeSelf());
  EXPECT_EQ(cell.textBonus->text(), "+20%");
  EXPECT_EQ(cell.textNumber->text(), "");
  EXPECT_FALSE(cell.borderNumber->enabled());
}

TEST_F(Cell, SetInfoWithoutABonusLabelSkipsIt) {
  cell.textBonus = nullptr;
  // The bonus text is given although there is no label to take it. The count must still be
  // written, and the frame stays hidden as the template left it.
  cell.SetInfo(engine::Sprite{}, engine::Sprite{}, 3, false, 1, "+1");
  EXPECT_EQ(cell.textNumber->text(), "x3");
  EXPECT_FALSE(BonusFrame().activeSelf());
}

TEST_F(Cell, GreyWritesTheOwnMaterialsOfIconBoxAndExtraPartsOnly) {
  // The count's frame is added by hand to stand for an extra part, which makes three renderers to
  // check.
  cell.grayRenderers.push_back(cell.borderNumber);
  engine::GameObject& other = *engine::Instantiate(*engine::Resources::Load(kBoxRewardsTemplate));
  const Box_Rewards& untouched = *other.GetComponent<Box_Rewards>();

  for (bool grey : {true, false}) {
    SCOPED_TRACE(grey);
    cell.SetGrayScale(grey);
    for (const auto& renderer : {cell.iconRenderer, cell.boxRenderer, cell.borderNumber}) {
      EXPECT_TRUE(renderer->hasOwnMaterial());
      EXPECT_EQ(renderer->material().GetFloat(Material::kEffectAmount), grey ? 1 : 0);
    }
  }
  // Greying one cell must not reach its neighbours: the second cell still has no material of its
  // own, and the shared default keeps an amount of 0.
  EXPECT_FALSE(untouched.iconRenderer->hasOwnMaterial());
  EXPECT_EQ(Material::DefaultSprite()->GetFloat(Material::kEffectAmount), 0);
}

}  // namespace
