/*
 * Steps a DelayActive frame by frame over three hidden objects and compares which of them are
 * active. One test pins down the frame on which each object appears, the other what happens when
 * the delay list is too short.
 */
#include "game/ui/effects/DelayActive.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/debug/LogCapture_test.h"

namespace {

using engine::GameObject;

struct Delayed : ::testing::Test {
  // Declared first, since members are initialised in order and the ones below create objects in
  // this engine.
  engine::testing::HeadlessEngine run;
  DelayActive& delay = GameObject::Create("Notice").AddComponent<DelayActive>();
  std::vector<GameObject*> objects{&Hidden("A"), &Hidden("B"), &Hidden("C")};

  static GameObject& Hidden(const char* name) {
    GameObject& object = GameObject::Create(name);
    object.SetActive(false);
    return object;
  }
  // The list is filled before the first frame, which is when Start begins to walk it.
  Delayed() {
    for (GameObject* object : objects) delay.allObjects.emplace_back(object);
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (GameObject* object : objects) shown.push_back(object->activeSelf());
    return shown;
  }
};

TEST_F(Delayed, ShowsTheObjectsOneAfterAnotherInRealTime) {
  // 0.105 s is 6.3 frames and 0.205 s is 12.3, so no wait ends right on a frame boundary, where
  // rounding could decide the result.
  delay.delayTimes = {0.105f, 0.205f, 0};
  // With game time stopped, a wait counted in game time would never end, so the objects can appear
  // only by real time.
  run.world.time().SetTimeScale(0);
  run.Frames(1);  // it starts at 1/60 s
  run.Frames(6);  // 7/60 s
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  run.Frames(1);  // 8/60 s, past 1/60 + 0.105
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  run.Frames(12);  // 20/60 s
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  run.Frames(1);  // 21/60 s, past 8/60 + 0.205
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
  run.Frames(1);  // a wait of 0 still takes a frame
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
}

TEST_F(Delayed, AnObjectWithoutADelayStopsTheRowAndIsReported) {
  foundation::testing::LogCapture log;
  // Object 0 has a delay and object 1 has none, so the row stops at index 1 with one log line and
  // never reaches object 2.
  delay.delayTimes = {0.1f};
  run.Frames(60);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("no delay for object 1"), std::string::npos);
}

}  // namespace
