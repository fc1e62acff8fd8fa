/*
 * Checks where anchored objects end up on the design screen, on notched screens and on wide ones,
 * and that the safe-area edges are fixed once per run. Each test sets the screen before the first
 * fit, because that fit may be the first reader of the edges. Expected positions are the design
 * position plus the anchor's shift from a design screen with half-width 5.4 and half-height 9.6.
 */
#include "game/ui/screen/UIObjectAnchors.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"
#include "game/ui/screen/SafeArea.h"
#include "game/ui/screen/ScreenTesting_test.h"

namespace {

using engine::Vector3;
using engine::testing::Near;
using Morvix::Anchor;
using screen_testing::TallNotched;

struct AnchorFixture : screen_testing::ScreenFixture {
  // Position and anchor are set while the object is inactive, because waking records both the
  // design position and the anchor's design point. Changing the anchor afterwards would leave the
  // old design point in use.
  Morvix::UIObjectAnchors& Anchored(Anchor anchor, Vector3 designPosition) {
    engine::GameObject& o = Inactive("Anchored");
    o.transform().SetPosition(designPosition);
    auto& anchors = o.AddComponent<Morvix::UIObjectAnchors>();
    anchors.anchor = anchor;
    o.SetActive(true);
    return anchors;
  }
  static Vector3 At(const Morvix::UIObjectAnchors& a) { return a.transform().position(); }
};

TEST(SafeAreaEdges, ComeFromTheSafeRectangleAndTheCameraSizeOncePerRun) {
  struct Case {
    const char* screen;
    engine::ScreenSettings settings;
    float size, top, bot;
  };
  // At size 11.7 the 2340 pixels span 23.4 units, so 100 pixels are 1 unit and 80 are 0.8. The
  // notch gives 11.7 - 1 = 10.7, and the lower band gives -11.7 + 0.8 = -10.9.
  for (const Case& c :
       {Case{"design", engine::ScreenSettings::Phone(), 9.6f, 9.6f, -9.6f},
        Case{"top notch", TallNotched(), 11.7f, 10.7f, -11.7f},
        Case{"both bands", engine::ScreenSettings::NotchedPhone(1080, 2340, 100, 80), 11.7f, 10.7f, -10.9f}}) {
    SCOPED_TRACE(c.screen);
    // Each case needs its own engine run, since the edges stay as first read within a run.
    engine::testing::HeadlessEngine run;
    engine::testing::MakeMainCamera().SetOrthographicSize(c.size);
    engine::RenderWorld::Of(run.world).SetScreen(c.settings);
    EXPECT_NEAR(SafeArea::top(), c.top, 1e-4f);
    EXPECT_NEAR(SafeArea::bot(), c.bot, 1e-4f);

    // At size 11.7, bands of 300 pixels would put the edges at 8.7 and -8.7 if they were worked
    // out again.
    engine::RenderWorld::Of(run.world).SetScreen(engine::ScreenSettings::NotchedPhone(1080, 2340, 300, 300));
    EXPECT_NEAR(SafeArea::top(), c.top, 1e-4f) << "worked out once per run";
  }
}

TEST_F(AnchorFixture, ObjectsKeepTheirDistanceFromTheSafeEdgesOfANotchedScreen) {
  UseScreen(TallNotched(), screen_testing::kTallNotchedSize);  // safe top 10.7, bottom -11.7, half-width 5.4
  struct Case {
    Anchor anchor;
    Vector3 design, fitted;
  };
  // The top moves by 10.7 - 9.6 = 1.1, so 8.6 becomes 9.7; the bottom moves by -11.7 + 9.6 = -2.1,
  // so -9 becomes -11.1. The half-width is still 5.4, so x stays even for the corner anchors.
  for (const Case& c :
       {Case{Anchor::Top, {1, 8.6f, 0}, {1, 9.7f, 0}}, Case{Anchor::TopLeft, {-4.4f, 8.6f, 0}, {-4.4f, 9.7f, 0}},
        Case{Anchor::Bottom, {0, -9, 0}, {0, -11.1f, 0}}, Case{Anchor::BottomRight, {4, -9, 2}, {4, -11.1f, 2}},
        Case{Anchor::Center, {2, 3, 0}, {2, 3, 0}}, Case{Anchor::None, {2, 3, 0}, {2, 3, 0}}}) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    const auto& anchors = Anchored(c.anchor, c.design);
    h.Frames(1);  // fits when it starts
    EXPECT_TRUE(Near(At(anchors), c.fitted, 1e-4f));
  }
}

TEST_F(AnchorFixture, TheDesignScreenLeavesEveryAnchoredObjectWhereItWasPlaced) {
  for (Anchor anchor : {Anchor::Top, Anchor::BottomLeft, Anchor::Right, Anchor::TopRight}) {
    SCOPED_TRACE(static_cast<int>(anchor));
    // The default screen matches the design, so the shift is zero whichever edge is followed.
    auto& anchors = Anchored(anchor, {1.5f, -2, 0});
    anchors.ObjectAnchor();
    EXPECT_TRUE(Near<engine::Vector2>(At(anchors), {1.5f, -2}, 1e-5f));
  }
}

TEST_F(AnchorFixture, SideAnchorsFollowTheScreenWidthAndKeepTheCurrentHeight) {
  UseScreen({1536, 2048, {0, 0, 1536, 2048}}, 9.6f);  // aspect 0.75: half-width 7.2
  auto& right = Anchored(Anchor::Right, {5, 1, 0});
  right.transform().SetPosition({5, 4, 0});  // a board moved it
  // x starts from the recorded 5 and gains 7.2 - 5.4 = 1.8, while y keeps the 4 set after waking
  // and not the design's 1.
  right.ObjectAnchor();
  right.ObjectAnchor();  // fitting again never drifts
  EXPECT_NEAR(At(right).x, 5 + 7.2f - 5.4f, 1e-4f);
  EXPECT_NEAR(At(right).y, 4, 1e-5f);
}

TEST_F(AnchorFixture, AFixedScreenMaxSizeCapsTheHalfWidth) {
  struct Case {
    float aspect, size, halfWidth;
  };
  // Size 15 is cut to 12.42 and aspect 0.4 raised to 0.4348, giving 5.4 where the raw values give
  // 6. In the second case 0.8 is cut to 0.75, giving 9.6 x 0.75 = 7.2.
  for (Case c : {Case{0.4f, 15, 5.4f}, Case{0.8f, 9.6f, 7.2f}}) {
    SCOPED_TRACE(c.aspect);
    camera.SetAspect(c.aspect);
    camera.SetOrthographicSize(c.size);
    engine::GameObject& o = Inactive("Left");
    // Placed exactly on the design's left edge, the object must land exactly on the real one.
    o.transform().SetPosition({-5.4f, 0, 0});
    auto& left = o.AddComponent<Morvix::UIObjectAnchors>();
    left.anchor = Anchor::Left;
    left.isFixedScreenMaxSize = true;
    left.playOnStart = false;
    o.SetActive(true);
    left.ObjectAnchor();
    EXPECT_NEAR(At(left).x, -c.halfWidth, 1e-4f);
  }
}

TEST_F(AnchorFixture, TheLocalDepthIsRestoredUnderAParent) {
  engine::GameObject& board = engine::GameObject::Create("Board");
  board.transform().SetPosition({0, 0, 5});
  engine::GameObject& o = Inactive("Top", &board.transform());
  o.transform().SetLocalPosition({0, 8, -1});
  auto& top = o.AddComponent<Morvix::UIObjectAnchors>();
  top.anchor = Anchor::Top;
  // Waking records local depth -1, which is world depth 4 under the board at 5.
  o.SetActive(true);
  UseScreen(TallNotched(), screen_testing::kTallNotchedSize);
  top.ObjectAnchor();
  // The design y of 8 gains the top shift of 1.1; the board adds nothing, as it stands at y 0.
  EXPECT_NEAR(o.transform().localPosition().y, 9.1f, 1e-4f);
  EXPECT_EQ(o.transform().localPosition().z, -1);
}

}  // namespace
