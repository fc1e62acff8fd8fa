/*
 * Drives a pager with simulated presses, moves and releases, then checks the strip's x, the page
 * number, the dots and the page colours. Each test adds pages under the strip before calling
 * initializeScrollView, which builds its pages and dots from those children. The expected numbers
 * follow from the fixture's settings: pages 10 apart and a drag threshold of 1.
 */
#include "game/ui/scroll/ScrollViewScript.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/scroll/Indicator.h"
#include "game/ui/scroll/ScrollTesting_test.h"

namespace {

using engine::GameObject;

// The dot needs a child besides its renderer, since the selection test reads the scale of child 0.
const engine::Template& DotTemplate() {
  engine::Resources::RegisterTemplate("Tests/PageDot", [](GameObject& root) {
    auto& dot = root.AddComponent<MyGui::Indicator>();
    dot.bttnRenderer = &root.AddComponent<engine::SpriteRenderer>();
    GameObject::Create("Mark", &root.transform());
  });
  return *engine::Resources::Load("Tests/PageDot");
}

struct DotPagerFixture : scroll_testing::PointerFixture {
  GameObject& root = GameObject::Create("Pager");
  GameObject& strip = GameObject::Create("Strip", &root.transform());
  GameObject& dots = GameObject::Create("Dots", &root.transform());
  ScrollViewScript& pager = root.AddComponent<ScrollViewScript>();

  DotPagerFixture() {
    pager.objectsParent = &strip.transform();
    pager.positionIndicatorsParent = &dots.transform();
    pager.indicatorPrefabRef = &DotTemplate();
    pager.twoObjectsDistance = 10;
    pager.minDistanceToScroll = 1;
    pager.inputField = {-5, 5, -5, 5};
    pager.SelectedSpriteRef = engine::Sprite::Named("DotOn");
    pager.blankSpriteRef = engine::Sprite::Named("DotOff");
  }
  void AddPages(int n) {
    for (int i = 0; i < n; ++i)
      GameObject::Create("Page", &strip.transform()).AddComponent<engine::SpriteRenderer>("Page");
  }
  float x() const { return strip.transform().localPosition().x; }
  float PageAlpha(int k) const {
    return strip.transform().GetChild(k)->gameObject().GetComponent<engine::SpriteRenderer>()->color().a;
  }
  const MyGui::Indicator& Dot(int k) const { return *pager.indicators.at(k); }
};

TEST_F(DotPagerFixture, DotsAreCentredAsARowAndThePagesLaidOutAPageDistanceApart) {
  struct Case {
    int pages;
    std::vector<float> dotX;
  };
  // Dot k stands at k - n / 2 in whole-number division: the first of 4 is at 0 - 2 = -2, the first
  // of 3 at 0 - 1 = -1.
  for (const Case& c : {Case{4, {-2, -1, 0, 1}}, Case{3, {-1, 0, 1}}}) {
    SCOPED_TRACE(c.pages);
    // Walks a copy, because destroying a child changes the list being read. Without this clearing
    // the second case would also count the first case's four pages.
    for (engine::Transform* t : std::vector<engine::Transform*>(strip.transform().children()))
      engine::World::Current().DestroyImmediate(&t->gameObject());
    for (engine::Transform* t : std::vector<engine::Transform*>(dots.transform().children()))
      engine::World::Current().DestroyImmediate(&t->gameObject());
    AddPages(c.pages);
    pager.initializeScrollView(1);
    ASSERT_EQ(pager.indicators.size(), c.dotX.size());
    for (int k = 0; k < c.pages; ++k) {
      EXPECT_FLOAT_EQ(Dot(k).transform().localPosition().x, c.dotX[k]);
      EXPECT_EQ(Dot(k).index, k);
      EXPECT_FLOAT_EQ(strip.transform().GetChild(k)->localPosition().x, 10.f * static_cast<float>(k));
      EXPECT_FLOAT_EQ(pager.positions[k], -10.f * static_cast<float>(k));
    }
  }
}

TEST_F(DotPagerFixture, OnlyTheCurrentPagesDotIsSelectedAndOnlyItsPageInFullColour) {
  AddPages(3);
  pager.initializeScrollView(2);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Dot(k).bttnRenderer->sprite().name, k == 1 ? "DotOn" : "DotOff");
    EXPECT_FLOAT_EQ(Dot(k).transform().GetChild(0)->localScale().x, k == 1 ? 1 : 0.75f);
    EXPECT_FLOAT_EQ(PageAlpha(k), k == 1 ? 1 : 0.5f);
  }
  pager.initializeScrollView(0);  // no page chosen: all dimmed
  for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(PageAlpha(k), 0.5f);
}

TEST_F(DotPagerFixture, ASwipeTurnsOnePageAndTheGlideEndsOnIt) {
  AddPages(3);
  pager.initializeScrollView(1);
  std::vector<int> stops;
  pager.stopEvent = [&](int page) { stops.push_back(page); };
  Press(0, 0);
  Move(-15, 0);
  EXPECT_FLOAT_EQ(x(), -10);  // no farther than the next page
  // At 3 units from the press the drag is still past the threshold, so the release turns to page
  // 2. The remaining 7 units shrink by a tenth per frame and drop below 0.01 after about 63
  // frames, well within the 100 run below.
  Move(-3, 0);
  Release();
  EXPECT_EQ(pager.currentScreenNum, 2);
  h.Frames(100);
  EXPECT_EQ(x(), -10);
  EXPECT_FALSE(pager.performLerp);
  ASSERT_FALSE(stops.empty());
  EXPECT_EQ(stops.back(), 1);
}

// The 0.5 move is under the threshold and page 0 has no position, so the strip's own x is the
// target. A glide towards 0 would leave only about 0.02 after 30 frames.
TEST_F(DotPagerFixture, ATapWithNoPageChosenLeavesTheStripWhereItIs) {
  AddPages(3);
  pager.initializeScrollView(0);
  Press(0, 0);
  Move(0.5f, 0);
  Release();
  h.Frames(30);
  EXPECT_FLOAT_EQ(x(), 0.5f);
  EXPECT_EQ(pager.currentScreenNum, 0);
}

}  // namespace
