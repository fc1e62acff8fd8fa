// Placing the pooled focus ring on what it marks: its order counts from the target's own
// pictures, wherever in the draw order the target's board lies, and the marks already on the
// target (the ring itself when placed again, a tutorial pointer) do not push it further; a ring
// a masked cell gave back to the pool is unmasked again by the next user. A mark placed under
// its target draws just behind the target's own pictures.
#include "game/ui/templates/PooledMarks.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"

namespace {

using engine::GameObject;

GameObject& Ring() {
  return *engine::Instantiate(
      *engine::Resources::Load("PoolingObjects/UI/FocusRing_" + std::to_string(PooledMarks::kFocusRing)));
}

int RingOrder(const GameObject& ring) {
  return ring.GetComponentInChildren<engine::SpriteRenderer>(true)->sortingOrder();
}

// A button of a board drawn from `order` on: its sprite, then its caption.
GameObject& Button(int order) {
  GameObject& button = GameObject::Create("Btn_Back");
  SceneParts::Sprite(button, "Btn_Back", {3.4f, 1.1f}, order);
  SceneParts::Sprite(SceneParts::Child("Caption", button), "Caption", {3, 1}, order + 1);
  return button;
}

TEST(PooledMarks, ARingDrawsInFrontOfWhatItMarksWhereverItsBoardDraws) {
  const struct {
    int buttonOrder;  // the map's parts draw below the boards' band, a board's in it
    int order;
    int expected;
  } cases[] = {{101, 0, 103}, {201, 0, 203}, {201, 1, 204}};
  for (const auto& c : cases) {
    engine::testing::HeadlessEngine run;
    PooledMarks::Register();
    GameObject& button = Button(c.buttonOrder);
    GameObject& ring = Ring();
    PooledMarks::PlaceOn(ring, button, {0.7f, 0.65f, -0.1f}, c.order);
    EXPECT_EQ(RingOrder(ring), c.expected) << c.buttonOrder << " + " << c.order;
    EXPECT_EQ(ring.transform().parent(), &button.transform());
    EXPECT_EQ(ring.transform().localPosition(), (engine::Vector3{0.7f, 0.65f, -0.1f}));
    PooledMarks::PlaceOn(ring, button, {0.7f, 0.65f, -0.1f}, c.order);
    EXPECT_EQ(RingOrder(ring), c.expected) << "placed again on each showing, it stays where it was";
  }
}

TEST(PooledMarks, OtherMarksOnTheTargetDoNotCountAndABareTargetKeepsTheOrderGiven) {
  engine::testing::HeadlessEngine run;
  PooledMarks::Register();
  GameObject& button = Button(101);
  GameObject& pointer = SceneParts::Child("Pointer", button);
  pointer.AddComponent<ObjectPool>().id = 90006;
  SceneParts::Sprite(pointer, "Finger", {0.8f, 0.8f}, 300);
  GameObject& ring = Ring();
  PooledMarks::PlaceOn(ring, button, {0, 0, 0});
  EXPECT_EQ(RingOrder(ring), 103) << "in front of the button, not of the pointer on it";

  GameObject& bare = GameObject::Create("Cell");
  PooledMarks::PlaceOn(ring, bare, {0, 0, 0}, 1);
  EXPECT_EQ(RingOrder(ring), 1);
}

TEST(PooledMarks, AMarkPlacedUnderDrawsJustBehindTheTargetWhereverItsBoardDraws) {
  for (const int buttonOrder : {101, 201}) {
    engine::testing::HeadlessEngine run;
    PooledMarks::Register();
    GameObject& button = Button(buttonOrder);
    GameObject& ring = Ring();
    PooledMarks::PlaceOn(ring, button, {0.7f, 0.65f, -0.1f}, 0, engine::MaskInteraction::VisibleInsideMask);
    PooledMarks::PlaceUnder(ring, button);
    EXPECT_EQ(RingOrder(ring), buttonOrder - 1) << "behind the button's sprite and caption";
    EXPECT_EQ(ring.transform().parent(), &button.transform());
    EXPECT_EQ(ring.transform().localPosition(), engine::Vector3::zero());
    EXPECT_EQ(ring.GetComponentInChildren<engine::SpriteRenderer>(true)->maskInteraction(),
              engine::MaskInteraction::None);
    PooledMarks::PlaceUnder(ring, button);
    EXPECT_EQ(RingOrder(ring), buttonOrder - 1) << "the mark itself does not count when placed again";
  }
}

TEST(PooledMarks, EachPlacingSetsTheMaskSoAReusedRingKeepsNoneOfItsLastUsers) {
  engine::testing::HeadlessEngine run;
  PooledMarks::Register();
  GameObject& ring = Ring();
  const auto mask = [&ring] { return ring.GetComponentInChildren<engine::SpriteRenderer>(true)->maskInteraction(); };
  PooledMarks::PlaceOn(ring, Button(201), {0, 0, 0}, 1, engine::MaskInteraction::VisibleInsideMask);
  EXPECT_EQ(mask(), engine::MaskInteraction::VisibleInsideMask);
  PooledMarks::PlaceOn(ring, Button(101), {0, 0, 0});
  EXPECT_EQ(mask(), engine::MaskInteraction::None);
}

}  // namespace
