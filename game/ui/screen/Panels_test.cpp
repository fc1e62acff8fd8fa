/*
 * Checks the three components that span something between anchored points: PanelCover, PanelScaler
 * and AutoMaskSize. They share one pair of points on one tall screen, so the same distance, 9.7 -
 * (-11.1) = 20.8, is expected in all three tests. The tests differ in what takes that distance and
 * in whether the object moves to the middle, which is at -0.7.
 */
#include <gtest/gtest.h>

#include "game/ui/screen/AutoMaskSize.h"
#include "game/ui/screen/PanelCover.h"
#include "game/ui/screen/PanelScaler.h"
#include "game/ui/screen/ScreenTesting_test.h"
#include "game/ui/screen/UIObjectAnchors.h"

namespace {

using engine::GameObject;
using Morvix::Anchor;

// On the tall notched screen: the safe top is at 10.7, the safe bottom at -11.7. The top
// point sits 1 unit below the design top, the bottom point 0.6 above the design bottom, so
// they fit to 9.7 and -11.1.
struct PanelFixture : screen_testing::PanelOnScreen {
  Morvix::UIObjectAnchors& top = Point("Top", Anchor::Top, 8.6f);
  Morvix::UIObjectAnchors& bottom = Point("Bottom", Anchor::Bottom, -9);

  // The sprite and box start 4 wide and 1 high, which the tests use to see what was left alone.
  // The points already exist when the screen is chosen, so they must not be fitted before a panel
  // asks for it.
  PanelFixture() : PanelOnScreen({4, 1}) { UseScreen(screen_testing::TallNotched(), screen_testing::kTallNotchedSize); }
  static Morvix::UIObjectAnchors& Point(const char* name, Anchor anchor, float y) {
    GameObject& o = Inactive(name);
    o.transform().SetPosition({0, y, 0});
    auto& anchors = o.AddComponent<Morvix::UIObjectAnchors>();
    anchors.anchor = anchor;
    anchors.playOnStart = false;
    // Activated only after the anchor and `playOnStart` are set, so the component never wakes with
    // its defaults.
    o.SetActive(true);
    return anchors;
  }
};

TEST_F(PanelFixture, PanelCoverSpansTheTwoFittedPointsAndSitsMidway) {
  // x 1 and depth 3 must survive; only y is worked out anew.
  panel.transform().SetPosition({1, 0, 3});
  auto& cover = panel.AddComponent<PanelCover>();
  cover.objectScale = &sprite;
  cover.boxScale = &box;
  cover.pointTopAnchors = &top;
  cover.pointBotAnchors = &bottom;
  panel.SetActive(true);
  h.Frames(1);
  EXPECT_NEAR(sprite.size().y, 20.8f, 1e-4f);
  EXPECT_NEAR(box.size().y, 20.8f, 1e-4f);
  EXPECT_FLOAT_EQ(sprite.size().x, 4);
  EXPECT_NEAR(panel.transform().position().x, 1, 1e-5f);
  EXPECT_NEAR(panel.transform().position().y, -11.1f + 10.4f, 1e-4f);
  EXPECT_EQ(panel.transform().position().z, 3);
}

TEST_F(PanelFixture, PanelScalerStretchesFromItsOwnAnchorToThePointAndTellsItsListeners) {
  // The panel starts where the `top` point does, with the same anchor, so it also fits to 9.7 and
  // the distance is again 20.8.
  panel.transform().SetPosition({0, 8.6f, 0});
  auto& own = panel.AddComponent<Morvix::UIObjectAnchors>();
  own.anchor = Anchor::Top;
  auto& scaler = panel.AddComponent<PanelScaler>();
  scaler.objectScale = &sprite;
  scaler.point = &bottom.transform();
  // The point is given twice: its transform to measure to, and its anchors to fit it first.
  scaler.pointAnchors = &bottom;
  int told = 0;
  scaler.callback.AddListener([&] { ++told; });
  panel.SetActive(true);
  h.Frames(1);
  EXPECT_NEAR(sprite.size().y, 20.8f, 1e-4f);
  EXPECT_FLOAT_EQ(box.size().y, 1);  // no box given
  // At its own fitted edge, not midway as with PanelCover.
  EXPECT_NEAR(panel.transform().position().y, 9.7f, 1e-4f);
  EXPECT_EQ(told, 1);
}

TEST_F(PanelFixture, AutoMaskSizeScalesTheMaskInItsUnitsOfTwoPointFiveSix) {
  GameObject& mask = GameObject::Create("Mask");
  mask.transform().SetLocalScale({3, 1, 1});
  // x 2 shows the reset to 0, while depth -1 must stay.
  mask.transform().SetPosition({2, 0, -1});
  auto& auto_ = panel.AddComponent<AutoMaskSize>();
  auto_.spriteMask = &mask.transform();
  auto_.pointTopAnchors = &top;
  auto_.pointBotAnchors = &bottom;
  panel.SetActive(true);  // fits when it becomes active
  EXPECT_EQ(mask.transform().localScale().x, 3);
  // The height scale is 8.125; the width scale of 3 is not touched.
  EXPECT_NEAR(mask.transform().localScale().y, 20.8f / 2.56f, 1e-4f);
  EXPECT_NEAR(mask.transform().position().y, -0.7f, 1e-4f);
  EXPECT_EQ(mask.transform().position().x, 0);
  EXPECT_EQ(mask.transform().position().z, -1);
}

}  // namespace
