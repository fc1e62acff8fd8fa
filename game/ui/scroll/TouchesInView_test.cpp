#include "game/ui/scroll/TouchesInView.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "game/ui/scroll/ScrollTesting_test.h"

namespace {

using engine::GameObject;

// A list 8 high at the origin whose rows run down past its foot: a row at y 2 in sight, a row
// at y -6 under the foot with its button at the row's right, and a row whose box sits off its
// object, at y -3.5 (in sight) for an object at y -4.5.
struct RowsFixture : scroll_testing::PointerFixture {
  GameObject& root = GameObject::Create("Scroll");
  GameObject& port = GameObject::Create("View Port", &root.transform());
  GameObject& list = GameObject::Create("List", &port.transform());
  engine::BoxCollider2D& shown = Row("Shown", {0, 2, 0});
  engine::BoxCollider2D& below = Row("Below", {0, -6, 0});
  engine::BoxCollider2D& button = Row("Btn_Buy", {1.5f, 0, 0}, &below.gameObject());
  engine::BoxCollider2D& offset = Row("Offset", {0, -4.5f, 0});

  RowsFixture() {
    GameObject::Create("Content", &port.transform()).AddComponent<engine::BoxCollider2D>().SetSize({4, 20});
    GameObject::Create("BoundImage", &root.transform()).AddComponent<engine::BoxCollider2D>().SetSize({4, 8});
    offset.SetOffset({0, 1});
    root.AddComponent<Quorlan::ScrollView>();
    root.AddComponent<TouchesInView>().list = list.transform();
    h.Frames(1);
  }

  engine::BoxCollider2D& Row(const char* name, engine::Vector3 at, GameObject* parent = nullptr) {
    GameObject& row = GameObject::Create(name, parent ? &parent->transform() : &list.transform());
    row.transform().SetLocalPosition(at);
    auto& box = row.AddComponent<engine::BoxCollider2D>();
    box.SetSize({1, 1});
    return box;
  }
};

TEST_F(RowsFixture, OnlyTouchBoxesInsideTheVisibleAreaTakeTaps) {
  EXPECT_TRUE(shown.enabled());
  EXPECT_FALSE(below.enabled());
  EXPECT_FALSE(button.enabled()) << "a button inside a row out of sight";
  EXPECT_TRUE(offset.enabled()) << "judged where its box lies, not where its object is";
}

TEST_F(RowsFixture, ARowScrolledIntoSightTakesTapsAgainAndTheOneScrolledOutStops) {
  root.GetComponent<Quorlan::ScrollView>()->SetPosition({0, 8, 0});
  h.Frames(1);
  EXPECT_FALSE(shown.enabled());
  EXPECT_TRUE(below.enabled());
  EXPECT_TRUE(button.enabled());
}

}  // namespace
