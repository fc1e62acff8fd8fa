#include "game/ui/boards/Popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;

struct PopupFixture : ::testing::Test {
  engine::testing::HeadlessEngine h;
  GameObject& object = GameObject::Create("Popup_Notice");
  Popup& popup = object.AddComponent<Popup>();
  std::vector<std::string> notes;

  PopupFixture() {
    popup.animEventCallback = [this] {
      notes.push_back(object.activeSelf() ? "next step, shown" : "next step, hidden");
    };
  }
  void WithHideAnimation() {
    auto& animator = object.AddComponent<engine::anim::Animator>();
    ASSERT_TRUE(animator.SetController("Anim/Popup/Popup"));
    popup.anim = &animator;
  }
};

TEST_F(PopupFixture, WithoutAnAnimatorTheExitButtonClosesAtOnceAfterTheNextStepRuns) {
  popup.OnPressedButtonExit();
  EXPECT_EQ(notes, std::vector<std::string>{"next step, shown"});
  EXPECT_FALSE(object.activeSelf());
}

TEST_F(PopupFixture, TheHideAnimationClosesThePopupWhenItEnds) {
  WithHideAnimation();
  for (int shown = 0; shown < 2; ++shown) {  // a popup shown again closes the same way
    SCOPED_TRACE(shown);
    notes.clear();
    object.SetActive(true);
    h.Frames(30);  // shown and settled
    popup.OnPressedButtonExit();
    h.Frames(11);  // the hide clip lasts 0.2 s: 12 frames
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(notes.empty());
    h.Frames(1);
    EXPECT_EQ(notes, std::vector<std::string>{"next step, shown"});
    EXPECT_FALSE(object.activeSelf());
  }
}

// A board's popups may sit deep inside its tabs; the one the back key reaches is a shown one,
// the last made when several show, never the board itself.
TEST(PopupShownUnder, FindsTheLastShownPopupAnywhereUnderTheBoardButTheBoardItself) {
  engine::testing::HeadlessEngine h;
  GameObject& board = GameObject::Create("Board_Shop");
  board.AddComponent<Popup>();  // a board that is a popup itself
  GameObject& tab = GameObject::Create("Shop_Gifts");
  tab.transform().SetParent(&board.transform());
  auto popupUnder = [](GameObject& parent, const char* name) -> Popup& {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform());
    return object.AddComponent<Popup>();
  };
  Popup& supply = popupUnder(tab, "Popup_WatchVideos");
  Popup& offer = popupUnder(tab, "Popup_Offer");
  EXPECT_EQ(Popup::ShownUnder(board.transform()), &offer);
  offer.gameObject().SetActive(false);
  EXPECT_EQ(Popup::ShownUnder(board.transform()), &supply) << "deep under a tab";
  EXPECT_EQ(Popup::ShownOn(board.transform()), nullptr) << "not a child of the board";
  tab.SetActive(false);
  EXPECT_EQ(Popup::ShownUnder(board.transform()), nullptr) << "a hidden tab's popups do not show";
}

}  // namespace
