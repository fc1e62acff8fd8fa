/*
 * Steps the unboxing overlay frame by frame and checks when each box appears, where it stands and
 * what its labels say. The fixture builds just the cover, the box groups and the labels; the box,
 * icon and border renderers stay unset and the picture lists are empty, so the tests also run the
 * paths for missing pieces.
 */
#include "game/hangar/unboxing/UnboxingBoxDevice.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;

class UnboxingTest : public ::testing::Test {
 protected:
  UnboxingTest() {
    GameObject& root = GameObject::Create("Unboxing");
    overlay = &root.AddComponent<UnboxingBoxDevice>();
    overlay->coverRenderer = &GameObject::Create("Cover").AddComponent<engine::SpriteRenderer>();
    // The fade starts from the cover's own alpha, so it must be 0 here for the frame counts below
    // to hold.
    overlay->coverRenderer->SetColor({0, 0, 0, 0});
    for (int i = 0; i < UnboxingBoxDevice::kBoxes; ++i) {
      const auto b = static_cast<std::size_t>(i);
      overlay->parentBoxDevices[b] = &GameObject::Create("Box");
      overlay->textLevel[b] = &GameObject::Create("Level").AddComponent<engine::TextLabel>();
      overlay->statLines[b].textStatDetail1 = &GameObject::Create("Main").AddComponent<engine::TextLabel>();
      overlay->statLines[b].textStatDetail2 = &GameObject::Create("Second").AddComponent<engine::TextLabel>();
    }
    for (int i = 0; i < 10; ++i) overlay->statSprites.push_back(engine::Sprite::Named("Stat" + std::to_string(i)));
  }
  bool Shown(int box) const { return overlay->parentBoxDevices[static_cast<std::size_t>(box)]->activeSelf(); }
  engine::testing::HeadlessEngine run;
  UnboxingBoxDevice* overlay = nullptr;
};

TEST_F(UnboxingTest, OneBoxComesUpAfterTheCoverHasDarkened) {
  overlay->SetDevice({}, {}, {std::make_shared<Device>(2011, 0, 0, 5)});
  run.Frames(16);  // the first step runs at once: 17 of the 18 steps of 0.05
  EXPECT_LT(overlay->coverRenderer->color().a, 0.9f);
  EXPECT_FALSE(Shown(0));
  // Nineteen frames in all: the fade reaches 0.9, then the box is placed and shown with no further
  // wait.
  run.Frames(3);
  EXPECT_FLOAT_EQ(overlay->coverRenderer->color().a, 0.9f);
  EXPECT_TRUE(Shown(0));
  EXPECT_FLOAT_EQ(overlay->parentBoxDevices[0]->transform().localPosition().y, 1);
  EXPECT_EQ(overlay->textLevel[0]->text(), "I");
  EXPECT_EQ(overlay->statLines[0].textStatDetail1->text(), "+8.6%");
  EXPECT_EQ(overlay->statLines[0].textStatDetail2->text(), "") << "rank C has no second stat";
}

TEST_F(UnboxingTest, ThreeBoxesShowTopToBottomHalfASecondApart) {
  overlay->SetDevice({}, {},
                     {std::make_shared<Device>(1013, 4, 2, 1), std::make_shared<Device>(5015, 9, 4, 2),
                      std::make_shared<Device>(3011, 0, 0, 3)});
  run.Frames(19);
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  // Thirty frames are enough for the half-second wait between two boxes.
  run.Frames(30);
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(2));
  run.Frames(30);
  EXPECT_TRUE(Shown(2));
  // These are the heights for a count of three; the single box above stood at 1.
  const float heights[] = {6, 1.5f, -3};
  for (int i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(overlay->parentBoxDevices[static_cast<std::size_t>(i)]->transform().localPosition().y, heights[i]);
  EXPECT_EQ(overlay->statLines[1].textStatDetail2->text(), "+35%");

  int exits = 0;
  // Counts the calls, since closing must tell the listener exactly once as well as hide the
  // overlay.
  overlay->eventExit = [&exits] { ++exits; };
  overlay->OnPressedButtonExit();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(overlay->gameObject().activeSelf());
}

}  // namespace
