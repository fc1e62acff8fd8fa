/*
 * Runs the MyLib helpers on live scene objects in a headless engine and checks the resulting
 * transforms, colours, sorting orders and lists. The base fixture owns the engine and a loaded
 * template; tests step time with run.Frames wherever a routine or a destruction has to take
 * effect. A derived fixture adds a mover, a target and a log that the follow callback writes to.
 * The follow tests read that log to tell whether a follow has ended and which target it reported.
 */
#include "game/foundation/helpers/MyLib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/helpers/PropertiesSceneObject.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class MyLibTest : public ::testing::Test {
 protected:
  // gtest calls this before it constructs the suite's first fixture, so the path is registered by
  // the time the spark member loads and dereferences it. Follow inherits the function, so the
  // registration runs for that suite too.
  static void SetUpTestSuite() {
    engine::Resources::RegisterTemplate("Tests/MyLib/Spark",
                                        [](GameObject& root) { root.AddComponent<engine::SpriteRenderer>("Spark"); });
  }
  const engine::Template& spark = *engine::Resources::Load("Tests/MyLib/Spark");
  // As a base member it is constructed before the members of Follow, which create their scene
  // objects in their initialisers.
  engine::testing::HeadlessEngine run;
};

TEST_F(MyLibTest, SetLayerOffsetsEverySpriteFromItsOwnOrder) {
  GameObject& parent = GameObject::Create("Board");
  parent.AddComponent<engine::SpriteRenderer>("Panel").SetSortingOrder(10);
  GameObject& child = GameObject::Create("Icon", &parent.transform());
  child.AddComponent<engine::SpriteRenderer>("Icon").SetSortingOrder(12);
  struct Step {
    int offset, parentOrder, childOrder;
  };
  // The offsets must not add up: 5 applied twice gives 15 and 17 both times, 0 restores 10 and 12,
  // and -3 counts from those remembered orders, giving 7 and 9.
  for (Step step : {Step{5, 15, 17}, Step{5, 15, 17}, Step{0, 10, 12}, Step{-3, 7, 9}}) {
    MyLib::SetLayer(parent, step.offset);
    EXPECT_EQ(parent.GetComponent<engine::SpriteRenderer>()->sortingOrder(), step.parentOrder) << step.offset;
    EXPECT_EQ(child.GetComponent<engine::SpriteRenderer>()->sortingOrder(), step.childOrder) << step.offset;
  }
}

// The root has just a sprite and the child just a label, so one call goes through two of the
// alternatives. The uneven red, green and blue values would reveal a colour that was replaced
// instead of faded.
TEST_F(MyLibTest, FadeOpacityChangesOnlyTheAlphaOfTheFirstThatApplies) {
  GameObject& root = GameObject::Create("Popup");
  auto& sprite = root.AddComponent<engine::SpriteRenderer>("Bg");
  sprite.SetColor({0.2f, 0.4f, 0.6f, 1});
  GameObject& title = GameObject::Create("Title", &root.transform());
  auto& label = title.AddComponent<engine::TextLabel>("Hi");
  label.SetColor({1, 0, 0, 1});
  MyLib::FadeOpacity(root, 0.25f);
  EXPECT_EQ(sprite.color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
  EXPECT_EQ(label.color(), (engine::Color{1, 0, 0, 0.25f}));
}

TEST_F(MyLibTest, TintAndMaterialReachEveryRendererBelow) {
  GameObject& root = GameObject::Create("Ship");
  auto& hull = root.AddComponent<engine::SpriteRenderer>("Hull");
  auto& wing = GameObject::Create("Wing", &root.transform()).AddComponent<engine::SpriteRenderer>("Wing");
  MyLib::TintColor(root, engine::Color::red());
  EXPECT_EQ(hull.material().color(), engine::Color::red());
  EXPECT_EQ(wing.material().color(), engine::Color::red());
  engine::MaterialPtr grey = engine::Material::Create("Grey");
  MyLib::ChangeMatetiral(root, grey);
  // Comparing the shared material pointers shows that both renderers hold the very material passed
  // in, not a copy of it.
  EXPECT_EQ(hull.sharedMaterial(), grey);
  EXPECT_EQ(wing.sharedMaterial(), grey);
}

TEST_F(MyLibTest, LookAtTurnsAboutZFromTheRight) {
  engine::Transform& mover = GameObject::Create("Mover").transform();
  mover.SetPosition({1, 1, 0});
  struct Case {
    Vector3 target;
    float offset, angle;
  };
  // Angles are measured from the mover at (1, 1): the target (0, 2) lies in direction (-1, 1),
  // hence 135. With no direction at all the angle is 0 plus the offset, and in the last row the z
  // of 5 plays no part, leaving 0 - 90.
  const Case cases[] = {
      {{1, -4, 0}, 0, -90},  // straight below
      {{1, 1, 0}, 15, 15},   // its own position
      {{0, 2, 0}, 0, 135},
      {{3, 1, 5}, -90, -90},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(MyLib::LookAt(mover, c.target, c.offset), c.angle, 1e-4f);
    // One rotation can be read back as different numbers, such as 270 for -90, so the difference
    // is taken around the circle.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(mover.eulerAngles().z, c.angle), 0, 1e-3f);
  }
}

TEST_F(MyLibTest, ConnectSceneObjectSpansTheTwoPoints) {
  engine::Transform& beam = GameObject::Create("Beam").transform();
  beam.SetLocalScale({1, 2, 1});
  // With the pivot flag the beam sits midway at (0, 2), and the distance 4 becomes its x scale
  // while y and z keep 2 and 1.
  MyLib::ConnectSceneObject(beam, {0, 0, 0}, {0, 4, 0}, 0, true, true);
  EXPECT_EQ(beam.position(), (Vector3{0, 2, 0}));
  EXPECT_NEAR(beam.eulerAngles().z, 90, 1e-3f);
  EXPECT_EQ(beam.localScale(), (Vector3{4, 2, 1}));
}

TEST_F(MyLibTest, PullingObjectReusesAnInactiveEntryElseAppendsAPooledCopy) {
  std::vector<engine::Ref<GameObject>> list;
  GameObject* first = MyLib::PullingObject(list, spark);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Spark");
  EXPECT_TRUE(first->activeSelf());
  EXPECT_TRUE(first->GetComponent<PropertiesSceneObject>()->pulling);
  GameObject* second = MyLib::PullingObject(list, spark);  // the first is still active
  EXPECT_NE(second, first);
  EXPECT_EQ(list.size(), 2u);

  first->SetActive(false);
  EXPECT_EQ(MyLib::PullingObject(list, spark), first);
  EXPECT_TRUE(first->activeSelf());

  // A destroyed entry is passed over.
  second->SetActive(false);
  engine::Destroy(*second);
  // Runs a frame so that the destruction has taken effect before the list is searched again.
  run.Frames(1);
  GameObject* third = MyLib::PullingObject(list, spark, false);
  EXPECT_NE(third, nullptr);
  // The first entry is active again and the destroyed one keeps its slot, so the new copy is
  // appended as a third entry.
  EXPECT_EQ(list.size(), 3u);
  EXPECT_FALSE(third->activeSelf());
}

TEST_F(MyLibTest, PullingObjectWithALimitHandsOutUnlistedCopiesBeyondIt) {
  std::vector<engine::Ref<GameObject>> list;
  // The first call fills the list to its limit of 1. The second finds that entry active and the
  // list full, so its copy is neither listed nor given the component that marks pooled objects.
  MyLib::PullingObject(list, 1, spark);
  GameObject* extra = MyLib::PullingObject(list, 1, spark);
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(extra->GetComponent<PropertiesSceneObject>(), nullptr);
}

class Follow : public MyLibTest {
 protected:
  GameObject& mover = GameObject::Create("Coin");
  GameObject& target = GameObject::Create("Bar");
  std::vector<std::string> arrivals;
  // Logs the name of the reached object, or "none" for a null one, which sets a lost target apart
  // from an arrival. The callback captures the fixture, so it must not be called after the fixture
  // is gone.
  MyLib::EvenDelegate Arrived() {
    return [this](GameObject* reached) { arrivals.push_back(reached ? reached->name() : "none"); };
  }
};

TEST_F(Follow, MovesAtItsSpeedUntilWithinATenthThenCallsBack) {
  target.transform().SetPosition({1, 0, 0});
  MyLib::MoveFolow(mover.transform(), &target.transform(), 6, false, Arrived(), nullptr);
  run.Frames(5);  // 0.1 units a frame
  EXPECT_TRUE(arrivals.empty());
  // After 5 frames half of the single unit is left. The gap falls to a tenth after about 9 frames,
  // so ten more leave room for rounding.
  run.Frames(10);
  EXPECT_EQ(arrivals, std::vector<std::string>{"Bar"});
  EXPECT_LE(Vector3::Distance(mover.transform().position(), {1, 0, 0}), 0.1f);
}

TEST_F(Follow, SmoothFollowEasesInAndSettles) {
  target.transform().SetPosition({0, 5, 0});
  MyLib::MoveFolow(mover.transform(), &target.transform(), 10, true, Arrived(), nullptr);
  // An eased step shrinks with the remaining distance, so the end depends on the 0.1 threshold
  // rather than on landing exactly. The single log entry also shows that the callback ran once.
  run.Frames(120);
  EXPECT_EQ(arrivals, std::vector<std::string>{"Bar"});
}

// At speed 0 the gap stays at 3 units, so the distance check alone would never finish the routine.
// Both movement modes must still end and report the target.
TEST_F(Follow, AFollowThatCannotMoveEndsInsteadOfRunningForever) {
  target.transform().SetPosition({3, 0, 0});
  for (bool smooth : {false, true}) {
    arrivals.clear();
    MyLib::MoveFolow(mover.transform(), &target.transform(), 0, smooth, Arrived(), nullptr);
    run.Frames(3);
    EXPECT_EQ(arrivals, std::vector<std::string>{"Bar"}) << smooth;
  }
  arrivals.clear();
  // A negative speed must end the follow as well, without pushing the mover away from its target:
  // it is still at the origin afterwards.
  MyLib::MoveFolow(mover.transform(), &target.transform(), -4, false, Arrived(), nullptr);
  run.Frames(3);
  EXPECT_EQ(arrivals, std::vector<std::string>{"Bar"});
  EXPECT_EQ(mover.transform().position(), (Vector3{0, 0, 0}));
}

TEST_F(Follow, WaitsWhileTheGameIsPaused) {
  target.transform().SetPosition({3, 0, 0});
  MyLib::MoveFolow(mover.transform(), &target.transform(), 6, false, Arrived(), nullptr);
  // A paused frame moves nothing, just as speed 0 does, yet it must not count as a follow that
  // cannot move. Once time runs again, 3 units at 6 per second take about half of the 60 frames.
  engine::Time::SetTimeScale(0);
  run.Frames(60);
  EXPECT_TRUE(arrivals.empty());
  engine::Time::SetTimeScale(1);
  run.Frames(60);
  EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(Follow, ALostTargetOrAFalseConditionEndsTheFollow) {
  target.transform().SetPosition({3, 0, 0});
  bool keepGoing = true;
  MyLib::MoveFolow(mover.transform(), &target.transform(), 1, false, Arrived(), [&] { return keepGoing; });
  run.Frames(2);
  // Two frames at speed 1 cover only about 0.03 of the 3 units, so it is the condition that ends
  // this follow, and the callback still receives the living target.
  keepGoing = false;
  run.Frames(2);
  EXPECT_EQ(arrivals, std::vector<std::string>{"Bar"});

  MyLib::MoveFolow(mover.transform(), &target.transform(), 1, false, Arrived(), nullptr);
  // Destroying the target ends the follow too, but the callback then gets null, logged as "none".
  engine::Destroy(target);
  run.Frames(3);
  EXPECT_EQ(arrivals, (std::vector<std::string>{"Bar", "none"}));
}

TEST_F(Follow, ANewFollowReplacesTheRunningOneAndStopEndsItSilently) {
  GameObject& other = GameObject::Create("Other");
  target.transform().SetPosition({3, 0, 0});
  other.transform().SetPosition({0, 0.5f, 0});
  MyLib::MoveFolow(mover.transform(), &target.transform(), 1, false, Arrived(), nullptr);
  MyLib::MoveFolow(mover.transform(), &other.transform(), 6, false, Arrived(), nullptr);
  run.Frames(30);
  EXPECT_EQ(arrivals, std::vector<std::string>{"Other"});
  MyLib::MoveFolow(mover.transform(), &target.transform(), 1, false, Arrived(), nullptr);
  // Stop does not invoke the callback, so the log still holds just the arrival at "Other".
  MyLib::Stop(mover.transform());
  run.Frames(5);
  EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(MyLibTest, PointQueriesByNameAndByComponent) {
  GameObject& slot = GameObject::Create("Slot");
  slot.transform().SetPosition({2, 2, 0});
  slot.AddComponent<engine::BoxCollider2D>();
  auto& marker = slot.AddComponent<PropertiesSceneObject>();
  EXPECT_TRUE(MyLib::HasCollider("Slot", {2.2f, 2.1f}));
  EXPECT_FALSE(MyLib::HasCollider("Other", {2.2f, 2.1f}));
  EXPECT_FALSE(MyLib::HasCollider("Slot", {4, 4}));
  EXPECT_EQ(MyLib::GetTypeOnPosition<PropertiesSceneObject>({2, 2}), &marker);
  // The collider at the point is found, but its object has no sprite renderer, so the search runs
  // out and returns null.
  EXPECT_EQ(MyLib::GetTypeOnPosition<engine::SpriteRenderer>({2, 2}), nullptr);
}

TEST_F(MyLibTest, NumbersAndDevice) {
  EXPECT_EQ(MyLib::Factorial(0), 1);
  EXPECT_EQ(MyLib::Factorial(-3), 1);
  EXPECT_EQ(MyLib::Factorial(5), 120);
  // The chosen count comes first: 5! / (2! * 3!) = 120 / 12 = 10.
  EXPECT_EQ(MyLib::Combination(2, 5), 10);
  // The ray to (3, 4) has length 5 and direction (0.6, 0.8), so 5 units further on is (6, 8).
  EXPECT_EQ(MyLib::GetOutSide({0, 0, 0}, {3, 4, 0}, 5), (Vector3{6, 8, 0}));

  struct Case {
    int memory, graphics;
    bool enough;
  };
  // The first row is the smallest pair that passes. Each other row misses one limit by a single
  // megabyte while the other quantity is ample, so each limit is tested by itself.
  for (Case c : {Case{1001, 513, true}, Case{1000, 2048, false}, Case{4096, 512, false}}) {
    run.world.app().systemMemorySize = c.memory;
    run.world.app().graphicsMemorySize = c.graphics;
    EXPECT_EQ(MyLib::CheckDevice(), c.enough) << c.memory << " " << c.graphics;
  }
}

}  // namespace
