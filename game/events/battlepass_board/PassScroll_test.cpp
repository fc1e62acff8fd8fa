// A pass's drag view: a row brought to the middle of the visible box, held at the list's ends,
// gliding only after its delay, and which side of the visible part a row lies on.
#include "game/events/battlepass_board/PassScroll.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;

// A view 3 units up with a visible box 8 high and a list 20 high: the view port moves between
// y -6 and 6. Rows sit on the list at y -9, 0, 4 and 9.
struct PassScrollTest : ::testing::Test {
  engine::testing::HeadlessEngine h;
  GameObject& root = GameObject::Create("View");
  GameObject& port = GameObject::Create("View Port", &root.transform());
  GameObject& content = GameObject::Create("Content", &port.transform());
  GameObject& bound = GameObject::Create("BoundImage", &root.transform());
  Quorlan::ScrollView* view = nullptr;
  std::vector<GameObject*> rows;

  PassScrollTest() {
    root.transform().SetLocalPosition({0, 3, 0});
    content.AddComponent<engine::BoxCollider2D>().SetSize({4, 20});
    bound.AddComponent<engine::BoxCollider2D>().SetSize({4, 8});
    for (float y : {-9.f, 0.f, 4.f, 9.f}) {
      rows.push_back(&GameObject::Create("Row", &port.transform()));
      rows.back()->transform().SetLocalPosition({0, y, 0});
    }
    view = &root.AddComponent<Quorlan::ScrollView>();
    h.Frames(1);
  }
  float portY() const { return port.transform().localPosition().y; }
};

TEST_F(PassScrollTest, ARowComesToTheMiddleOfTheViewHeldAtTheListsEnds) {
  const struct {
    std::size_t row;
    float portY;
  } cases[] = {{0, 6}, {1, 0}, {2, -4}, {3, -6}};
  for (const auto& c : cases) {
    PassScroll::JumpTo(*view, rows[c.row]->transform());
    EXPECT_FLOAT_EQ(portY(), c.portY) << "row " << c.row;
  }
  PassScroll::JumpTo(*view, rows[2]->transform());
  EXPECT_FLOAT_EQ(rows[2]->transform().position().y, 3) << "in the middle of the visible box";
}

TEST_F(PassScrollTest, AGlideWaitsForItsDelayThenSettlesOnTheRow) {
  PassScroll::JumpTo(*view, rows[0]->transform());
  PassScroll::GlideTo(*view, rows[2]->transform(), 5, 1);
  h.Frames(30);
  EXPECT_FLOAT_EQ(portY(), 6) << "still waiting";
  h.Frames(600);
  EXPECT_NEAR(portY(), -4, 1e-3);
}

TEST_F(PassScrollTest, ARowIsAboveOrBelowTheVisiblePartOnlyPastItsEdges) {
  PassScroll::JumpTo(*view, rows[1]->transform());  // rows at world y -6, 3, 7 and 12
  const float top = 7, bottom = -1;
  EXPECT_EQ(PassScroll::SideOf(rows[0]->transform(), top, bottom), PassScroll::Side::Below);
  EXPECT_EQ(PassScroll::SideOf(rows[1]->transform(), top, bottom), PassScroll::Side::Inside);
  EXPECT_EQ(PassScroll::SideOf(rows[2]->transform(), top, bottom), PassScroll::Side::Inside) << "on the edge";
  EXPECT_EQ(PassScroll::SideOf(rows[3]->transform(), top, bottom), PassScroll::Side::Above);
}

}  // namespace
