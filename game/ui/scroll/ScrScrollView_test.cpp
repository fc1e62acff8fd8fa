#include "game/ui/scroll/ScrScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/ui/scroll/ConditionScrollView.h"
#include "game/ui/scroll/ScrollTesting_test.h"
#include "game/ui/scroll/ScrollView_AutoScroll.h"

namespace {

using engine::GameObject;
using engine::Vector3;

engine::Sprite Picture(float widthPixels, float heightPixels) {
  engine::Sprite s;
  s.name = "Panel";
  s.pixelSize = {widthPixels, heightPixels};
  s.pixelsPerUnit = 100;
  return s;
}

// A horizontal sprite list at the origin: a bound sprite 4 x 4 units and a content sprite
// 20 wide, so the view port moves between x -8 and 8. Pages are 4 apart.
struct SpriteListFixture : scroll_testing::PointerFixture {
  GameObject& root = GameObject::Create("List");
  GameObject& port = GameObject::Create("View Port", &root.transform());
  GameObject& content = GameObject::Create("Content", &port.transform());
  scr::ScrollView* view = nullptr;

  SpriteListFixture() {
    root.SetActive(false);
    view = &root.AddComponent<scr::ScrollView>();
    view->cameraView = cameraObject.GetComponent<engine::Camera>();
    view->viewPort = &port;
    view->boundImage = &root.AddComponent<engine::SpriteRenderer>();
    view->boundImage->SetSprite(Picture(400, 400));
    view->content = &content.AddComponent<engine::SpriteRenderer>();
    view->content->SetSprite(Picture(2000, 400));
    view->type = TypeScroll::horizoltal;
    view->distanceStep = 4;
  }

  void Show() {
    root.SetActive(true);
    h.Frames(1);
  }
  float x() const { return port.transform().localPosition().x; }
  // Drags the list from 0 to `listX` (the press passes the threshold on its first move).
  void DragTo(float listX) {
    Press(0, 0);
    Move(-1, 0);
    Move(listX - 1, 0);
  }
};

TEST_F(SpriteListFixture, LimitsComeFromTheWholeTexturesScaledByTheirObjects) {
  Show();
  EXPECT_FLOAT_EQ(view->GetLeft(), 8);
  EXPECT_FLOAT_EQ(view->GetRight(), -8);
  port.transform().SetLocalScale({2, 1, 1});  // the content sprite is now 40 wide
  EXPECT_FLOAT_EQ(view->GetLeft(), 9);
  EXPECT_FLOAT_EQ(view->GetRight(), -9);
}

TEST_F(SpriteListFixture, PagingSnapsTheReleaseToTheNextPageOrBackToTheNearestOne) {
  view->fixedStep = true;
  std::vector<float> centres;
  view->onLookCenter = [&](Vector3 c) { centres.push_back(c.x); };
  Show();
  struct Case {
    float lastMove;  // of the release frame
    float page;
  };
  for (Case c : {Case{0, -4}, Case{-0.3f, -4}, Case{-1, -8}, Case{1, 0}}) {
    SCOPED_TRACE(c.lastMove);
    view->MoveToHome();
    h.Frames(300);
    centres.clear();
    DragTo(-3);
    EXPECT_NEAR(x(), -3, 1e-5f);
    ReleaseAt(-4 + c.lastMove, 0);
    h.Frames(300);
    EXPECT_EQ(x(), c.page);
    EXPECT_EQ(runningRoutines(), 0u);
    ASSERT_FALSE(centres.empty());
    EXPECT_EQ(centres.back(), c.page);
  }
}

TEST_F(SpriteListFixture, APageGlidePastTheLastPageSettlesAtTheLimit) {
  view->fixedStep = true;
  Show();
  DragTo(-7);
  ReleaseAt(-9, 0);  // a fast swipe: the next page, -12, lies beyond the limit -8
  h.Frames(300);
  EXPECT_EQ(x(), -8);
  EXPECT_EQ(runningRoutines(), 0u) << "the glide keeps pressing against the limit";
}

TEST_F(SpriteListFixture, AFreeReleaseGlidesAndSettles) {
  Show();
  DragTo(-3);
  ReleaseAt(-4.2f, 0);
  h.Frames(100);
  EXPECT_NEAR(x(), -3 - 1.2f, 0.001f);
  EXPECT_EQ(runningRoutines(), 0u);
}

TEST_F(SpriteListFixture, BecomingActiveGlidesHome) {
  Show();
  DragTo(-3);
  Release();
  h.Frames(100);
  root.SetActive(false);
  root.SetActive(true);
  h.Frames(300);
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(runningRoutines(), 0u);
}

TEST_F(SpriteListFixture, ConditionsAreAskedInOrderUntilTheFirstFalse) {
  int secondAsked = 0;
  view->condition.push_back([] { return false; });
  view->condition.push_back([&] { return ++secondAsked > 0; });
  Show();
  DragTo(-3);
  EXPECT_EQ(x(), 0);
  EXPECT_FALSE(view->canPush);
  EXPECT_EQ(secondAsked, 0);
}

TEST_F(SpriteListFixture, PopupsShownBlockTheView) {
  GameObject& popup = GameObject::Create("Popup");
  root.AddComponent<scr::ConditionScrollView>().allPopup = {&popup};
  Show();
  DragTo(-3);
  EXPECT_EQ(x(), 0);
  Release();

  popup.SetActive(false);
  DragTo(-3);
  EXPECT_NEAR(x(), -3, 1e-5f);
}

TEST_F(SpriteListFixture, AutoScrollStartsASecondAfterThePressAndSpeedsUpToItsTop) {
  auto& autoScroll = root.AddComponent<scr::ScrollView_AutoScroll>();
  Show();
  Press(0, 3);  // outside the list: only restarts the timer
  h.Frames(29);
  Release();
  h.Frames(29);  // 1 s after the press, held time included
  EXPECT_EQ(x(), 0);
  h.Frames(62);  // speeding up by 1 unit per second each second
  EXPECT_NEAR(x(), 0.5f, 0.05f);
  EXPECT_NEAR(autoScroll.s, 1, 0.02f);
  h.Frames(60);  // at the top speed
  EXPECT_NEAR(x(), 1.5f, 0.06f);
}

}  // namespace
