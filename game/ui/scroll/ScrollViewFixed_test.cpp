#include "game/ui/scroll/ScrollViewFixed.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/ui/scroll/ScrollTesting_test.h"

namespace {

using engine::GameObject;

// Six pages 10 apart on a strip; the pager's touch area is the default 2 x 2 around the origin.
struct PagerFixture : scroll_testing::PointerFixture {
  GameObject& root = GameObject::Create("Pager");
  GameObject& strip = GameObject::Create("Strip", &root.transform());
  ScrollViewFixed& pager = root.AddComponent<ScrollViewFixed>();
  std::vector<int> reported;

  explicit PagerFixture(int pages = 6) {
    for (int i = 0; i < pages; ++i) GameObject::Create("Page", &strip.transform());
    pager.moveParent = &strip.transform();
    pager.twoObjectsDistance = 10;
    pager.minDistanceToScroll = 1;
    pager.indexMaxScreens = 5;
    pager.onChangedScreen = [this](int page) { reported.push_back(page); };
  }
  float x() const { return strip.transform().localPosition().x; }
};

TEST_F(PagerFixture, AReleaseTurnsOnePagePerSwipeAndOneMorePerFullPageTravelled) {
  struct Case {
    float travelLeft;
    int indexMax;
    int page;
  };
  // The swipe to the right holds the strip exactly on page 0 before the release: the pager
  // must still take page 0 as its current one.
  for (Case c : {Case{0.5f, 5, 2}, Case{3, 5, 3}, Case{14, 5, 4}, Case{-25, 5, 0}, Case{30, 3, 3}}) {
    SCOPED_TRACE(c.travelLeft);
    pager.indexMaxScreens = c.indexMax;
    pager.SetToScreen(2, false);
    reported.clear();
    Press(0, 0);
    Move(-c.travelLeft, 0);
    Release();
    h.Frames(200);
    EXPECT_EQ(pager.currentScreen, c.page);
    EXPECT_EQ(x(), -10.f * static_cast<float>(c.page));
    EXPECT_EQ(runningRoutines(), 0u) << "the glide keeps re-setting the strip on its page";
    if (c.page != 2) {
      EXPECT_EQ(reported.back(), c.page);
    }
  }
}

TEST_F(PagerFixture, TheGlideClosesATenthOfTheWayEachFrameAndReportsThePagesItPasses) {
  pager.SetToScreen(3, true);
  EXPECT_FLOAT_EQ(x(), -3);  // the first step runs at once
  h.Frames(1);
  EXPECT_FLOAT_EQ(x(), -3 - 27 * 0.1f);
  h.Frames(200);
  EXPECT_EQ(x(), -30);
  EXPECT_EQ(reported, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(runningRoutines(), 0u);
}

TEST_F(PagerFixture, SetToScreenClampsToThePagesShownAndJumpsWithoutAGlide) {
  strip.transform().GetChild(5)->gameObject().SetActive(false);
  strip.transform().GetChild(4)->gameObject().SetActive(false);
  pager.SetToScreen(9, false);
  EXPECT_EQ(pager.currentScreen, 3);
  EXPECT_EQ(x(), -30);
  EXPECT_EQ(reported, std::vector<int>{3});

  pager.LerpToScreen(3);  // already there
  EXPECT_EQ(runningRoutines(), 0u);
}

TEST_F(PagerFixture, DraggingFollowsThePointerWithinTheStripUnlessSwitchedOff) {
  Press(0, 0);
  Move(-4, 0);
  EXPECT_FLOAT_EQ(x(), -4);
  Move(20, 0);
  EXPECT_EQ(x(), 0);  // no farther than the first page
  pager.SetActive(false);
  Move(-6, 0);
  EXPECT_EQ(x(), 0);
  EXPECT_FALSE(pager.holding);

  pager.SetActive(true);
  Release();
  Press(3, 0);  // outside the touch area
  Move(-4, 0);
  EXPECT_EQ(x(), 0);
}

}  // namespace
