// A label put before a value shares the value's place on one line: it ends where the value starts,
// neither leaves the place, and the two read as one line however long the value's text. A reward
// cell's count reads on its plate inside the box, clear of the box's frame.
#include "game/ui/templates/BoardParts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace {

TEST(LabelBefore, TheLabelEndsWhereTheValueStartsInsideTheValuesPlace) {
  struct Case {
    engine::Vector2 at, place;
    float width;
    const char* value;
  };
  const Case cases[] = {
      {{3.6f, 2.6f}, {2.4f, 0.8f}, 1.2f, "500%"},
      {{-3, 4.5f}, {2, 0.6f}, 1, "0"},
      {{2.8f, -0.5f}, {4, 0.6f}, 1.6f, "10:00:00:00"},
  };
  engine::World world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    engine::GameObject& root = engine::GameObject::Create("Board");
    engine::TextLabel& value = BoardParts::Text(root, "Timer", "", c.at, 3.5f, c.place);
    value.SetSortingOrder(7);
    value.SetText(c.value);
    engine::TextLabel& label = BoardParts::LabelBefore(value, "txt_end_in", c.width);
    EXPECT_EQ(label.gameObject().name(), "TimerLabel");
    EXPECT_EQ(&label.transform().parent()->gameObject(), &root);
    EXPECT_EQ(label.sortingOrder(), 7);
    EXPECT_FLOAT_EQ(label.fontSize(), value.fontSize());

    const float placeLeft = c.at.x - c.place.x / 2, placeRight = c.at.x + c.place.x / 2;
    const float labelAt = label.transform().localPosition().x, valueAt = value.transform().localPosition().x;
    const float labelRight = labelAt + label.rectSize().x / 2, valueLeft = valueAt - value.rectSize().x / 2;
    EXPECT_NEAR(labelAt - label.rectSize().x / 2, placeLeft, 1e-5f);
    EXPECT_NEAR(valueAt + value.rectSize().x / 2, placeRight, 1e-5f);
    EXPECT_LT(labelRight, valueLeft);
    EXPECT_LT(valueLeft - labelRight, 0.2f);  // about a space apart
    EXPECT_FLOAT_EQ(label.transform().localPosition().y, c.at.y);
    EXPECT_FLOAT_EQ(value.transform().localPosition().y, c.at.y);
    // The label's words end at its right end, the value's start at its left end.
    EXPECT_EQ(label.alignment(), engine::TextAlignment::Right);
    EXPECT_EQ(value.alignment(), engine::TextAlignment::Left);
    EXPECT_LE(value.preferredWidth(), value.rectSize().x);
  }
}

TEST(RewardCell, TheCountReadsInsideTheBoxClearOfItsFrame) {
  constexpr float kFrame = 0.08f;  // the box picture's frame, inside its edge
  engine::World world;
  engine::GameObject& root = engine::GameObject::Create("Board");
  Box_Rewards& cell = BoardParts::RewardCell(root, "Cell", {0, 0, 0}, 2);
  // The template's font, and one grown back to a readable size in a small cell.
  for (const float font : {Box_Rewards::kCountFont, 6.5f}) {
    for (const int count : {1, 950, 12500}) {
      SCOPED_TRACE(std::to_string(font) + " " + std::to_string(count));
      cell.SetCountFont(font);
      cell.SetNumber(count);
      const float boxBottom = cell.boxRenderer->transform().localPosition().y - cell.boxRenderer->size().y / 2;
      const float plateY = cell.borderNumber->transform().localPosition().y;
      EXPECT_GE(plateY - cell.borderNumber->size().y / 2, boxBottom + kFrame) << "the plate sits on the frame";
      EXPECT_FLOAT_EQ(cell.textNumber->transform().localPosition().y, plateY) << "the count on its plate";
      EXPECT_LE(cell.textNumber->rectSize().y, cell.borderNumber->size().y) << "the count no taller than its plate";
    }
  }
}

}  // namespace
