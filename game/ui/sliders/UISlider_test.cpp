/*
 * Builds a bar, a marker and a label around one slider and reads back what each shows after an
 * amount is set. One test calls SetAmount directly, the other writes the field and lets a frame
 * apply it.
 */
#include "game/ui/sliders/UISlider.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;

struct ProgressBar : ::testing::Test {
  engine::testing::HeadlessEngine h;
  GameObject& root = GameObject::Create("Progress");
  GameObject& bar = GameObject::Create("Bar", &root.transform());
  GameObject& marker = GameObject::Create("Point", &root.transform());
  GameObject& label = GameObject::Create("Text", &root.transform());
  UISlider& slider = root.AddComponent<UISlider>();

  ProgressBar() {
    // Off the origin on all three axes, so the test can tell that the marker takes y and z from
    // the bar and adds its x to the bar's.
    bar.transform().SetPosition({-2, 1, 0.5f});
    auto& renderer = bar.AddComponent<engine::SpriteRenderer>("Bar");
    renderer.SetSize({1, 0.3f});
    slider.progress = &renderer;
    slider.maxLen = 4;
    slider.point = &marker.transform();
    slider.textPoint = &label.AddComponent<engine::TextLabel>();
  }
  std::string text() const { return label.GetComponent<engine::TextLabel>()->text(); }
  engine::Vector2 barSize() const { return bar.GetComponent<engine::SpriteRenderer>()->size(); }
};

TEST_F(ProgressBar, ShowsTheWholePercentageWithTwoDigitsAndClampsTheAmount) {
  struct Case {
    float amount;
    const char* text;
    float shown;
  };
  // 0.999 shows 99 because the percentage is rounded down, so 100 appears only at the full amount.
  // The values 1.5 and -1 are clamped to 1 and 0, in the stored field as well as on screen.
  for (Case c : {Case{0.07f, "<color=green>07</color>/100", 0.07f}, Case{1.5f, "<color=green>100</color>/100", 1},
                 Case{0.999f, "<color=green>99</color>/100", 0.999f}, Case{0.29f, "<color=green>29</color>/100", 0.29f},
                 Case{-1, "<color=green>00</color>/100", 0}}) {
    SCOPED_TRACE(c.amount);
    slider.SetAmount(c.amount);
    EXPECT_EQ(text(), c.text);
    EXPECT_FLOAT_EQ(slider.amount, c.shown);
    EXPECT_NEAR(barSize().x, 4 * c.shown, 1e-5f);
    EXPECT_FLOAT_EQ(barSize().y, 0.3f);
    const engine::Vector3 at = marker.transform().position();
    // For 0.07 the bar is 0.28 long and the marker stands at -2 + 0.28 = -1.72.
    EXPECT_NEAR(at.x, -2 + 4 * c.shown, 1e-5f);
    EXPECT_FLOAT_EQ(at.y, 1);
    EXPECT_FLOAT_EQ(at.z, 0.5f);
  }
}

TEST_F(ProgressBar, WritingTheAmountAloneMovesTheBarAtTheNextFrame) {
  slider.amount = 0.5f;
  // The frame's Update passes the field to SetAmount, giving a width of 0.5 * 4 = 2.
  h.Frames(1);
  EXPECT_FLOAT_EQ(barSize().x, 2);
  EXPECT_EQ(text(), "<color=green>50</color>/100");
}

}  // namespace
