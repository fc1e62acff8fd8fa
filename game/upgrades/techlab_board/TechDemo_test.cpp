// The slot demo: the chosen stat's slot grows to 1.2 and steps out while the others shrink to
// 0.68 and step back, each in 16 frames from where it stands; a new choice mid-way starts from
// there.
#include "game/upgrades/techlab_board/TechDemo.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;

struct DemoRun {
  DemoRun() {
    GameObject& root = GameObject::Create("Demo");
    demo = &root.AddComponent<TechDemo>();
    GameObject& slots = GameObject::Create("Slots", &root.transform());
    for (int i = 0; i < TechDemo::kSlots; ++i) {
      GameObject& slot = GameObject::Create("Slot", &slots.transform());
      slot.transform().SetLocalScale({TechDemo::kSmall, TechDemo::kSmall, 1});
      slot.transform().SetLocalPosition({TechDemo::kBackX, static_cast<float>(i), 0});
    }
    demo->parentDemoNew = slots.transform();
  }
  float Scale(int i) const { return demo->parentDemoNew->GetChild(i)->localScale().x; }
  float X(int i) const { return demo->parentDemoNew->GetChild(i)->localPosition().x; }

  engine::testing::HeadlessEngine run;
  TechDemo* demo = nullptr;
};

TEST(TechDemoTest, TheChosenSlotGrowsOutInSixteenFramesAndTheOthersGoBack) {
  DemoRun r;
  r.demo->OnClickSlot(2);
  r.run.Frames(8);
  EXPECT_NEAR(r.Scale(2), (TechDemo::kSmall + TechDemo::kLarge) / 2, 0.04f) << "half way after half the frames";
  r.run.Frames(12);
  for (int i = 0; i < TechDemo::kSlots; ++i) {
    EXPECT_FLOAT_EQ(r.Scale(i), i == 2 ? TechDemo::kLarge : TechDemo::kSmall) << i;
    EXPECT_FLOAT_EQ(r.X(i), i == 2 ? TechDemo::kOutX : TechDemo::kBackX) << i;
    EXPECT_FLOAT_EQ(r.demo->parentDemoNew->GetChild(i)->localPosition().y, static_cast<float>(i)) << "only x moves";
  }
  r.demo->OnClickSlot(2);
  r.run.Frames(20);
  EXPECT_FLOAT_EQ(r.Scale(2), TechDemo::kLarge) << "a large slot chosen again stays large";

  r.demo->OnClickSlot(4);
  r.run.Frames(4);
  const float midway = r.Scale(2);
  EXPECT_LT(midway, TechDemo::kLarge);
  r.demo->OnClickSlot(2);  // back before slot 2 has shrunk: it grows again from where it stands
  r.run.Frames(1);
  EXPECT_GT(r.Scale(2), midway);
  r.run.Frames(20);
  EXPECT_FLOAT_EQ(r.Scale(2), TechDemo::kLarge);
  EXPECT_FLOAT_EQ(r.Scale(4), TechDemo::kSmall);
}

}  // namespace
