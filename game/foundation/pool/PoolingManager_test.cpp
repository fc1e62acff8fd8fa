/*
 * Runs the object pool in a headless engine against a handful of registered templates. Each test
 * starts with scene 0 loaded, whose single manager has just read the template table. The tests
 * take objects, give them back and compare pointers, parents and positions to tell reuse from a
 * new copy. The last test also loads a second scene and starts a second run, to separate what
 * lives as long as a scene from what lives as long as a run.
 */
#include "game/foundation/pool/PoolingManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/pool/Sub_Supply.h"

namespace {

constexpr int kBullet = 88001;
constexpr int kSupply = 38002;
constexpr int kUnpooled = 90000;  // its template's id is 0
// Registered only inside the last test, after the first run has read its templates.
constexpr int kLate = 91000;

// Counts how often pooled copies start up, to show that pooled objects wake only when used.
int awakenings = 0;
class Bullet : public Sub_Object {
 public:
  void Awake() override { ++awakenings; }
};

// Returns a builder that sets up the root of a template: an ObjectPool carrying the id, and the
// Sub_Object subclass that answers it through GetID.
engine::TemplateBuilder Pooled(int id, bool supply = false) {
  return [id, supply](engine::GameObject& root) {
    root.AddComponent<ObjectPool>().id = id;
    if (supply) root.AddComponent<Sub_Supply>();
    else root.AddComponent<Bullet>();
  };
}

// Templates and scenes are registered once for the whole suite, whereas the engine is a member and
// so is made anew for each test.
class PoolTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::Resources::RegisterTemplate("PoolingObjects/Bullets/Bullet_88001", Pooled(kBullet));
    engine::Resources::RegisterTemplate("PoolingObjects/Supply_38002", Pooled(kSupply, true));
    // Has no IPooling, so reading the templates has to pass over it.
    engine::Resources::RegisterTemplate("PoolingObjects/Decoration", [](engine::GameObject&) {});
    engine::Resources::RegisterTemplate("PoolingObjects/Zero_90000", [](engine::GameObject& root) {
      root.AddComponent<Bullet>();  // no ObjectPool: id 0
    });
    // Has a valid id but lies outside the folder the pool reads.
    engine::Resources::RegisterTemplate("Elsewhere/Bullet_77777", Pooled(77777));
    engine::SceneManager::Define(0, "First", [] { engine::GameObject::Create("Pool").AddComponent<PoolingManager>(); });
    engine::SceneManager::Define(1, "Second",
                                 [] { engine::GameObject::Create("Pool").AddComponent<PoolingManager>(); });
  }
  // The counter is a global and would carry over between tests. The engine member already exists
  // when this body runs, so the scene can be loaded here, which wakes the manager.
  PoolTest() {
    awakenings = 0;
    run.world.scenes().LoadScene(0);
  }

  engine::testing::HeadlessEngine run;
};

TEST_F(PoolTest, FirstTakeMakesAnInactiveCopyThatIsReusedAfterItsReturn) {
  engine::GameObject* first = PoolingManager::GetObject(kBullet, engine::Vector3{1, 2, 0});
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->name(), "Bullet_88001");
  // A new copy has no parent; it becomes a child of the manager only with its first return.
  EXPECT_EQ(first->transform().parent(), nullptr);
  EXPECT_EQ(first->transform().position(), (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(awakenings, 0);

  first->SetActive(true);
  // Awake waits for the first activation, so the caller can finish its set-up before any start-up
  // code runs.
  EXPECT_EQ(awakenings, 1);
  PoolingManager::PoolObject(first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->transform().parent(), &PoolingManager::instance->transform());

  // Counted after the return, so an unchanged number below proves the second take made no new
  // object.
  const std::size_t objects = run.world.ObjectCount();
  engine::GameObject* again =
      PoolingManager::GetObject(kBullet, engine::Vector3{5, 5, 0}, engine::Quaternion::Euler(0, 0, 90));
  EXPECT_EQ(again, first);
  EXPECT_FALSE(again->activeSelf());
  // Taking an object out again does not detach it from the manager.
  EXPECT_EQ(again->transform().parent(), &PoolingManager::instance->transform());
  EXPECT_EQ(again->transform().position(), (engine::Vector3{5, 5, 0}));
  EXPECT_NEAR(again->transform().eulerAngles().z, 90, 1e-3);
  EXPECT_EQ(run.world.ObjectCount(), objects);
}

TEST_F(PoolTest, FreeObjectsComeBackOldestFirst) {
  engine::GameObject* a = PoolingManager::GetObject(kBullet);
  engine::GameObject* b = PoolingManager::GetObject(kBullet);
  ASSERT_NE(a, b);
  PoolingManager::PoolObject(a);
  PoolingManager::PoolObject(b);
  EXPECT_EQ(PoolingManager::GetObject(kBullet), a);
  EXPECT_EQ(PoolingManager::GetObject(kBullet), b);
  // Both objects are out again, so the list is empty and a third take has to make a copy.
  EXPECT_NE(PoolingManager::GetObject(kBullet), b);
}

// The first round returns into a fresh list; the second into the entries the first round's takes
// left for reuse.
TEST_F(PoolTest, ReturningTwiceKeepsOneEntry) {
  engine::GameObject* a = PoolingManager::GetObject(kSupply);
  engine::GameObject* b = PoolingManager::GetObject(kSupply);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    PoolingManager::PoolObject(a);
    // Were it queued twice, the list would read a, a, b and the second take below would give a
    // instead of b. In the second round this call borrows a spare entry, is refused and puts it
    // back, leaving it for b.
    PoolingManager::PoolObject(a);
    PoolingManager::PoolObject(b);
    EXPECT_EQ(PoolingManager::GetObject(kSupply), a);
    EXPECT_EQ(PoolingManager::GetObject(kSupply), b);
    // Never given back, so the list is empty again at the end of a round and the next one starts
    // alike.
    engine::GameObject* next = PoolingManager::GetObject(kSupply);
    EXPECT_NE(next, a);
    EXPECT_NE(next, b);
  }
}

TEST_F(PoolTest, PositionsOfEachForm) {
  engine::GameObject& anchor = engine::GameObject::Create("Muzzle");
  anchor.transform().SetPosition({3, -4, 1});
  anchor.transform().SetRotation(engine::Quaternion::Euler(0, 0, 45));
  engine::GameObject* parked = PoolingManager::GetObject(kBullet);
  // The form without a position places the object at a fixed point rather than at the origin.
  EXPECT_EQ(parked->transform().position(), (engine::Vector3{-255, -255, -255}));
  EXPECT_EQ(parked->transform().rotation(), engine::Quaternion::identity());
  // The transform form copies position and rotation but does not attach the object to the anchor.
  engine::GameObject* aimed = PoolingManager::GetObject(kBullet, anchor.transform());
  EXPECT_EQ(aimed->transform().position(), (engine::Vector3{3, -4, 1}));
  EXPECT_NEAR(aimed->transform().eulerAngles().z, 45, 1e-3);
}

TEST_F(PoolTest, IdBelowOneIsOnlyDeactivated) {
  engine::GameObject& holder = engine::GameObject::Create("Holder");
  engine::GameObject* zero = PoolingManager::GetObject(kBullet);
  // GetID reads the id through the component on each call, so the change counts at once although
  // the object came from the pool as a bullet.
  zero->GetComponent<ObjectPool>()->id = 0;
  zero->transform().SetParent(&holder.transform());
  zero->SetActive(true);
  PoolingManager::PoolObject(zero);
  EXPECT_FALSE(zero->activeSelf());
  // The parent is unchanged because poolObject returns before it reparents or queues anything.
  EXPECT_EQ(zero->transform().parent(), &holder.transform());
  EXPECT_NE(PoolingManager::GetObject(kBullet), zero);

  engine::GameObject& plain = engine::GameObject::Create("Plain");  // no pool id at all
  PoolingManager::PoolObject(&plain);
  EXPECT_FALSE(plain.activeSelf());
  EXPECT_EQ(plain.transform().parent(), nullptr);
  // Null is accepted and does nothing.
  PoolingManager::PoolObject(nullptr);
}

TEST_F(PoolTest, UnknownIdsGiveNothingWithAWarning) {
  foundation::testing::LogCapture log;
  EXPECT_EQ(PoolingManager::GetObject(12345), nullptr);
  // Without an ObjectPool its id reads as 0, so the table holds it under 0 and a search for 90000
  // finds nothing.
  EXPECT_EQ(PoolingManager::GetObject(kUnpooled), nullptr);  // a template without a usable id
  EXPECT_EQ(PoolingManager::GetObject(77777), nullptr);      // outside "PoolingObjects"
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"No object prefabs. [12345]", "No object prefabs. [90000]",
                                                   "No object prefabs. [77777]"}));
}

TEST_F(PoolTest, AFreeObjectDestroyedWhileWaitingIsPassedOver) {
  engine::GameObject* a = PoolingManager::GetObject(kBullet);
  engine::GameObject* b = PoolingManager::GetObject(kBullet);
  PoolingManager::PoolObject(a);
  PoolingManager::PoolObject(b);
  // The free list still holds a handle to it, which now reads as null; the take drops that handle
  // and goes on to the next.
  run.world.DestroyImmediate(a);
  EXPECT_EQ(PoolingManager::GetObject(kBullet), b);
}

TEST_F(PoolTest, ANewScenesPoolStartsEmptyAndKeepsTheTemplatesOfTheRun) {
  engine::GameObject* old = PoolingManager::GetObject(kBullet);
  PoolingManager::PoolObject(old);
  // A handle, unlike the raw pointer, can still be asked after the object is gone.
  engine::Ref<engine::GameObject> oldHandle = old;
  // Comes after the first manager has filled the run's table, which is not read again when the
  // next scene's manager wakes.
  engine::Resources::RegisterTemplate("PoolingObjects/Late_91000", Pooled(kLate));

  run.world.scenes().LoadScene(1);
  EXPECT_EQ(oldHandle, nullptr);  // free objects ended with their scene
  engine::GameObject* fresh = PoolingManager::GetObject(kBullet);
  ASSERT_NE(fresh, nullptr);
  // No parent marks it as a new copy rather than one from a free list.
  EXPECT_EQ(fresh->transform().parent(), nullptr);
  EXPECT_EQ(PoolingManager::GetObject(kLate), nullptr);  // the run's table was read before it existed

  // The template table belongs to the run's state, so the new run starts without one and its first
  // manager reads the registered templates, now including the late one.
  engine::testing::HeadlessEngine nextRun;  // a new run reads the templates again
  nextRun.world.scenes().LoadScene(0);
  EXPECT_NE(PoolingManager::GetObject(kLate), nullptr);
}

}  // namespace
