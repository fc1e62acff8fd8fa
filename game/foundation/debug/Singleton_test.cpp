/*
 * Runs the singleton templates against a headless engine and checks the instance, its scene, the
 * object count and the logged text. Small component types stand in for real managers: a plain one,
 * one that reads its own instance while waking, and one that stays in its scene. The cases cover
 * creation, lookup of placed objects, quitting, destruction, parenting and scene changes.
 */
#include "game/foundation/debug/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/debug/LogCapture_test.h"

namespace singleton_test {

class Manager : public Singleton<Manager> {};

// Reads its own Instance while it wakes up, as managers that register themselves do.
class SelfFinding : public Singleton<SelfFinding> {
 public:
  void Awake() override { instanceSeenInAwake = Instance(); }
  SelfFinding* instanceSeenInAwake = nullptr;
};

class SceneManagerOfRun : public SingletonPersistent<SceneManagerOfRun> {};

}  // namespace singleton_test

namespace {

using singleton_test::Manager;
using singleton_test::SceneManagerOfRun;
using singleton_test::SelfFinding;

// The singleton slots live in the current world's run state, and each test builds its own engine,
// so no instance or quitting flag carries over from one test to the next.
class SingletonTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The functions given here do nothing, so the scenes bring no manager that a lookup could
    // find.
    engine::SceneManager::Define(0, "First", [] {});
    engine::SceneManager::Define(1, "Second", [] {});
  }
  engine::testing::HeadlessEngine run;
  foundation::testing::LogCapture log;
};

TEST_F(SingletonTest, FirstReadMakesAKeptObjectAndLaterReadsReturnIt) {
  Manager* first = Manager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "(Singleton) singleton_test::Manager");
  EXPECT_EQ(first->gameObject().scene(), engine::World::kDontDestroyOnLoadScene);
  EXPECT_EQ(first->gameObject().GetComponents<Manager>().size(), 1u);
  EXPECT_EQ(log.texts().back(),
            "[Singleton] An instance of singleton_test::Manager is needed in the scene, so '(Singleton) "
            "singleton_test::Manager (GameObject)' was created with DontDestroyOnLoad.");

  // Counted after the first read, so an equal count at the end shows that neither the later reads
  // nor the scene change made another object.
  const std::size_t objects = run.world.ObjectCount();
  EXPECT_EQ(Manager::Instance(), first);
  run.world.scenes().LoadScene(1);
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(run.world.ObjectCount(), objects);
}

TEST_F(SingletonTest, TheMadeInstanceIsAlreadyTheInstanceWhenItWakes) {
  SelfFinding* made = SelfFinding::Instance();
  ASSERT_NE(made, nullptr);
  // Holds because the slot is filled while the new object is still inactive. The nested read in
  // Awake returns from the slot and does not reach the lookup or the creation.
  EXPECT_EQ(made->instanceSeenInAwake, made);
  EXPECT_EQ(run.world.FindObjectsOfType<SelfFinding>().size(), 1u);
}

TEST_F(SingletonTest, OneSceneInstanceIsUsedWhereItIs) {
  engine::GameObject& placed = engine::GameObject::Create("Placed");
  Manager& own = placed.AddComponent<Manager>();
  // Cleared after the setup, so the list compared below holds only what the lookup itself logs.
  log.Clear();
  EXPECT_EQ(Manager::Instance(), &own);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"[Singleton] Using instance already created: Placed"});
  EXPECT_NE(placed.scene(), engine::World::kDontDestroyOnLoadScene);
}

TEST_F(SingletonTest, TwoSceneInstancesGiveTheFirstKeptAndAnError) {
  engine::GameObject& a = engine::GameObject::Create("A");
  Manager& first = a.AddComponent<Manager>();
  // The second manager makes the lookup find two, which takes the error branch: it keeps the front
  // one, here A's, across scenes and does not log the "already created" message. That is why
  // exactly one line is expected.
  engine::GameObject::Create("B").AddComponent<Manager>();
  log.Clear();
  EXPECT_EQ(Manager::Instance(), &first);
  EXPECT_EQ(a.scene(), engine::World::kDontDestroyOnLoadScene);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.lines()[0].text,
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
            "scene might fix it.");
}

TEST_F(SingletonTest, AfterQuitNothingIsMade) {
  // An instance exists before the quit, so the null result below shows that the quitting flag is
  // tested before the slot is read.
  ASSERT_NE(Manager::Instance(), nullptr);
  run.world.NotifyQuit();
  const std::size_t objects = run.world.ObjectCount();
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(Manager::applicationIsQuitting());
  EXPECT_EQ(run.world.ObjectCount(), objects);
  EXPECT_EQ(log.texts().back(),
            "[Singleton] Instance 'singleton_test::Manager' already destroyed on application quit. Won't create "
            "again - returning null.");
}

TEST_F(SingletonTest, ADestroyedInstanceIsLookedUpAgain) {
  Manager* first = Manager::Instance();
  // The slot holds a Ref, which reads as null once its object is destroyed. The next read
  // therefore goes on to the lookup and, finding no manager, makes a new one.
  run.world.DestroyImmediate(&first->gameObject());
  Manager* second = Manager::Instance();
  ASSERT_NE(second, nullptr);
  // Checks that the result is alive and does not compare it with the first pointer, whose object
  // is gone.
  EXPECT_TRUE(second->IsAlive());
}

TEST_F(SingletonTest, SetParentMakesTheNamedParentOnce) {
  engine::GameObject& one = engine::GameObject::Create("One");
  Manager& m1 = one.AddComponent<Manager>();
  engine::GameObject& two = engine::GameObject::Create("Two");
  Manager& m2 = two.AddComponent<Manager>();
  m1.SetParent("Managers");
  m2.SetParent("Managers");
  ASSERT_NE(one.transform().parent(), nullptr);
  EXPECT_EQ(one.transform().parent()->gameObject().name(), "Managers");
  // Both calls used the same name, so equal parents prove that the second call reused the object
  // made by the first.
  EXPECT_EQ(one.transform().parent(), two.transform().parent());

  engine::Transform* before = two.transform().parent();
  // An empty name returns before any lookup, so the object is neither detached nor moved.
  m2.SetParent("");
  EXPECT_EQ(two.transform().parent(), before);
}

TEST_F(SingletonTest, PersistentInstanceEndsWithItsScene) {
  run.world.scenes().LoadScene(0);
  SceneManagerOfRun* first = SceneManagerOfRun::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->gameObject().scene(), engine::World::kDontDestroyOnLoadScene);
  // The raw pointer cannot tell that its object has ended, whereas the Ref reads as null after the
  // scene change.
  engine::Ref<SceneManagerOfRun> handle = first;
  run.world.scenes().LoadScene(1);
  EXPECT_EQ(handle, nullptr);
  SceneManagerOfRun* second = SceneManagerOfRun::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->IsAlive());
}

}  // namespace
