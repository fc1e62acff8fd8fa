/*
 * Tests scene changes and resource templates: what a load destroys and keeps, when new objects
 * awake, and how missing resources are reported. Scenes are builder functions registered under a
 * number and a name, and loading one runs its builder. The fixture registers two small scenes
 * before each test; the first holds a Recorder that writes to a shared log, so its destruction can
 * be seen. Templates are built by functions too, as prototypes outside any scene, and then
 * instantiated.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/EngineTestSupport.h"

namespace engine {
namespace {

using testing::HeadlessEngine;
using testing::Recorder;

// Global because the scene builders capture nothing, and the recorders keep a reference to it.
// SetUp empties it for each test.
std::vector<std::string> sceneLog;

void DefineTestScenes() {
  // Runs again before each test, so defining the same number a second time has to be accepted.
  SceneManager::Define(90, "First", [] {
    auto& a = GameObject::Create("inFirst");
    a.AddComponent<Recorder>(sceneLog, "first");
  });
  SceneManager::Define(91, "Second", [] { GameObject::Create("inSecond"); });
}

struct SceneTest : ::testing::Test {
  void SetUp() override {
    sceneLog.clear();
    DefineTestScenes();
  }
  HeadlessEngine h;
};

TEST_F(SceneTest, BuilderFieldsAreSetBeforeAwake) {
  struct Configured : Component {
    int speed = 0;
    int speedSeenInAwake = -1;
    void Awake() override { speedSeenInAwake = speed; }
  };
  // The field is set after AddComponent has returned, so Awake must wait until the builder is
  // done. Outside a builder an active object's component awakes inside AddComponent.
  SceneManager::Define(92, "Configured", [] { GameObject::Create("c").AddComponent<Configured>().speed = 7; });
  h.world.scenes().LoadScene(92);
  EXPECT_EQ(h.world.FindObjectOfType<Configured>()->speedSeenInAwake, 7);
}

TEST_F(SceneTest, LoadReplacesTheSceneButKeepsDontDestroyOnLoadObjects) {
  h.world.scenes().LoadScene(90);
  auto& kept = GameObject::Create("kept");
  DontDestroyOnLoad(kept);
  // Handles rather than pointers, as the scene change frees one of the two objects.
  Ref<GameObject> keptRef(kept), firstRef(h.world.Find("inFirst"));
  ASSERT_TRUE(firstRef);
  struct Loader : Component {
    void Update() override {
      // Asks for the change from inside an Update, while the frame is still running objects of the
      // old scene.
      if (Time::frameCount() == 2) world().scenes().LoadScene("Second");
    }
  };
  kept.AddComponent<Loader>();
  h.Frames(2);
  EXPECT_TRUE(keptRef);
  EXPECT_TRUE(firstRef == nullptr);
  EXPECT_NE(h.world.Find("inSecond"), nullptr);
  EXPECT_EQ(h.world.scenes().GetActiveScene().name, "Second");
  EXPECT_EQ(sceneLog.back(), "first.OnDestroy");
}

TEST_F(SceneTest, AComponentThatChangesTheSceneWhenEnabledEndsTheActivationOfItsFreedObject) {
  struct LeavesAtOnce : Component {
    void OnEnable() override { world().scenes().LoadScene("Second"); }
  };
  struct After : Component {
    void OnEnable() override { sceneLog.push_back("after.OnEnable"); }
  };
  h.world.scenes().LoadScene(90);
  auto& board = GameObject::Create("board");
  board.SetActive(false);
  board.AddComponent<LeavesAtOnce>();
  // Added second, so its turn to be enabled would come after the component that changes the scene.
  board.AddComponent<After>();
  // The reference is dead after this line: board belonged to the scene that was replaced.
  board.SetActive(true);  // the scene change frees the board while it is being activated
  EXPECT_EQ(h.world.scenes().GetActiveScene().name, "Second");
  EXPECT_EQ(std::count(sceneLog.begin(), sceneLog.end(), "after.OnEnable"), 0);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  h.world.scenes().LoadScene(90);
  auto op = h.world.scenes().LoadSceneAsync(91);
  op->allowSceneActivation = false;
  // However many frames pass, the load stops at 0.9 and the old scene stays active; one frame
  // after permission is given finishes it.
  h.Frames(10);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(h.world.scenes().GetActiveScene().buildIndex, 90);
  op->allowSceneActivation = true;
  h.Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.f);
  EXPECT_EQ(h.world.scenes().GetActiveScene().buildIndex, 91);
}

TEST_F(SceneTest, ReloadRebuildsTheActiveScene) {
  h.world.scenes().LoadScene(90);
  Ref<GameObject> before(h.world.Find("inFirst"));
  h.world.scenes().ReloadActiveScene();
  // The old object is gone even though another of the same name takes its place.
  EXPECT_TRUE(before == nullptr);
  EXPECT_NE(h.world.Find("inFirst"), nullptr);
}

TEST_F(SceneTest, TemplatesInstantiateInactiveWhenBuiltSoAndCanBeInspected) {
  struct Counter : Component {
    int awakes = 0;
    void Awake() override { ++awakes; }
  };
  Resources::RegisterTemplate("Test/Pooled", [](GameObject& root) {
    // Deactivated before the counters are added, so neither the root nor the child below it awakes
    // while the prototype is built.
    root.SetActive(false);
    root.AddComponent<Counter>();
    GameObject::Create("Child", &root.transform()).AddComponent<Counter>();
  });
  const Template* t = Resources::Load("Test/Pooled");
  ASSERT_NE(t, nullptr);
  const GameObject& prototype = h.world.resources().Inspect(*t);
  EXPECT_EQ(prototype.GetComponentsInChildren<Counter>(true).size(), 2u);
  EXPECT_EQ(prototype.GetComponent<Counter>()->awakes, 0);
  EXPECT_TRUE(h.world.FindObjectsOfType<Counter>(true).empty());  // prototypes are in no scene

  GameObject* made = Instantiate(*t, Vector3(1, 2), Quaternion::identity());
  ASSERT_NE(made, nullptr);
  // The copy is named after the last part of the template's path, "Test/Pooled".
  EXPECT_EQ(made->name(), "Pooled");
  EXPECT_FALSE(made->activeSelf());
  EXPECT_EQ(made->GetComponent<Counter>()->awakes, 0);
  made->SetActive(true);
  EXPECT_EQ(made->GetComponent<Counter>()->awakes, 1);
  EXPECT_EQ(made->transform().position(), Vector3(1, 2));
}

TEST_F(SceneTest, MissingResourcesAreReportedByPath) {
  std::vector<std::string> errors;
  // The sink writes into a local vector, so the previous one is put back before the first ASSERT
  // could leave the test early.
  auto previous = engine::Log::SetSink([&](LogLevel, std::string_view m) { errors.emplace_back(m); });
  EXPECT_EQ(Resources::Load("Boards/Nope"), nullptr);
  EXPECT_FALSE(h.world.resources().LoadText("Datas/Missing").has_value());
  EXPECT_FALSE(h.world.resources().LoadText("../etc/passwd").has_value());
  engine::Log::SetSink(previous);
  // Guards the read of errors[0]. Three lookups fail above, but just two messages are required.
  ASSERT_GE(errors.size(), 2u);
  EXPECT_NE(errors[0].find("\"Boards/Nope\""), std::string::npos);
}

}  // namespace
}  // namespace engine
