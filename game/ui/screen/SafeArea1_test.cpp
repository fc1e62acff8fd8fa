/*
 * Checks that SafeArea1 turns the safe area into anchors, and when it does so. One test goes
 * through several screens, showing and hiding the panel for each; the other changes the screen
 * while the panel is shown.
 */
#include "game/ui/screen/SafeArea1.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"
#include "engine/render/RectTransform.h"
#include "game/ui/screen/ScreenTesting_test.h"

namespace {

using engine::Vector2;
using engine::testing::Near;
using screen_testing::ScreenFixture;

struct SafeRectangle : ScreenFixture {
  engine::GameObject& panel = Inactive("SafePanel");
  engine::RectTransform& rect = panel.AddComponent<engine::RectTransform>();

  // Added after the rectangle, which its Awake looks up just once.
  SafeRectangle() { panel.AddComponent<SafeArea1>(); }
  void ExpectAnchors(Vector2 min, Vector2 max) const {
    EXPECT_TRUE(Near(rect.anchorMin(), min, 1e-6f));
    EXPECT_TRUE(Near(rect.anchorMax(), max, 1e-6f));
  }
};

TEST_F(SafeRectangle, AnchorsTheRectangleToTheSafeAreaAsFractionsOfTheScreen) {
  engine::ScreenSettings sideInsets;  // rounded corners at both sides of a landscape-like cut
  // The right edge is 60 + 960 = 1020, hence the expected 1020 / 1080.
  sideInsets.safeArea = {60, 0, 960, 1920};
  struct Case {
    const char* what;
    engine::ScreenSettings screen;
    Vector2 min, max;
  };
  const Case cases[] = {
      {"design screen", engine::ScreenSettings::Phone(), {0, 0}, {1, 1}},
      {"top notch", screen_testing::TallNotched(), {0, 0}, {1, 2240.f / 2340}},
      {"both bands", engine::ScreenSettings::NotchedPhone(1080, 2340, 100, 80), {0, 80.f / 2340}, {1, 2240.f / 2340}},
      {"side insets", sideInsets, {60.f / 1080, 0}, {1020.f / 1080, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The camera size does not affect the anchors, which are fractions of pixels.
    UseScreen(c.screen, 9.6f);
    panel.SetActive(true);
    ExpectAnchors(c.min, c.max);
    // Hidden so that the next case triggers OnEnable again.
    panel.SetActive(false);
  }
}

TEST_F(SafeRectangle, RefitsOnlyWhenShownAgain) {
  UseScreen(screen_testing::TallNotched(), screen_testing::kTallNotchedSize);
  panel.SetActive(true);
  UseScreen(engine::ScreenSettings::Phone(), 9.6f);
  h.Frames(2);
  // Still the notched screen's anchors, although two frames ran on the new screen.
  ExpectAnchors({0, 0}, {1, 2240.f / 2340});
  panel.SetActive(false);
  panel.SetActive(true);
  ExpectAnchors({0, 0}, {1, 1});
}

}  // namespace
