/*
 * Pins down which calls a component receives, in which order and in which frame, from Awake to
 * OnDestroy and the application's focus, pause and quit. Many tests attach a Recorder, or a small
 * component of their own, that appends to a log, run a few frames of 1/60 s on a headless engine
 * and compare the log with the expected one. Others watch handles, counters or lookups instead.
 * Physics steps are 0.02 s, so how many fall into a frame follows from the game time run so far.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/AppQuit.h"
#include "engine/runtime/EngineTestSupport.h"

namespace engine {
namespace {

using testing::HeadlessEngine;
using testing::Recorder;
using Log = std::vector<std::string>;

// Keeps only the entries whose call is one of `calls`.
Log Only(const Log& log, std::initializer_list<const char*> calls) {
  Log out;
  for (const auto& entry : log)
    for (const char* call : calls)
      if (entry.ends_with(std::string(".") + call)) out.push_back(entry);
  return out;
}

TEST(Lifecycle, FirstFrameRunsAwakeEnableStartThenFrameCallsInOrder) {
  HeadlessEngine h;
  Log log;
  auto& go = GameObject::Create("a");
  go.AddComponent<Recorder>(log, "a");
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));  // at once, on an active object
  h.Frames(1);
  // 1/60 s is less than one 0.02 s physics step, so no FixedUpdate in frame 1.
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, StartRunsOnceWhileOnEnableRunsOnEveryActivation) {
  HeadlessEngine h;
  Log log;
  auto& go = GameObject::Create("pooled");
  go.AddComponent<Recorder>(log, "p");
  // OnEnable comes once from AddComponent and once from each of the three reactivations, which
  // makes 4. Start belongs to the first frame alone, however often the object is reused.
  for (int reuse = 0; reuse < 3; ++reuse) {
    h.Frames(1);
    go.SetActive(false);
    go.SetActive(true);
  }
  h.Frames(1);
  Log calls = Only(log, {"Awake", "OnEnable", "Start", "OnDisable"});
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.Awake"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.Start"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.OnEnable"), 4);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.OnDisable"), 3);
}

TEST(Lifecycle, InactiveObjectIsNotAwakeUntilActivatedAndChildrenFollowTheParent) {
  HeadlessEngine h;
  Log log;
  auto& parent = GameObject::Create("parent");
  parent.SetActive(false);
  auto& child = GameObject::Create("child", &parent.transform());
  // The child's own flag is on, but its parent is inactive, so adding the component calls nothing
  // yet.
  child.AddComponent<Recorder>(log, "c");
  h.Frames(2);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  // Activating the parent wakes the child within this call; no frame is needed.
  parent.SetActive(true);
  EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
  EXPECT_TRUE(child.activeInHierarchy());
}

TEST(Lifecycle, DisabledComponentGetsNoFrameCallsButStaysAwake) {
  HeadlessEngine h;
  Log log;
  auto& go = GameObject::Create("a");
  auto& rec = go.AddComponent<Recorder>(log, "a");
  h.Frames(1);
  rec.SetEnabled(false);
  // Drops the calls up to and including the disabling, so that the two frames are judged on their
  // own.
  log.clear();
  h.Frames(2);
  EXPECT_TRUE(log.empty());
  rec.SetEnabled(true);
  h.Frames(1);
  // Start already ran in the first frame, so enabling again brings OnEnable and Update but no
  // second Start.
  EXPECT_EQ(Only(log, {"OnEnable", "Start", "Update"}), (Log{"a.OnEnable", "a.Update"}));
}

// Each frame call goes to the components whose class has it, inherited or hidden, in the order
// they (re)started; components without it are skipped.
struct LateOnly : Component {
  Log* log = nullptr;
  void LateUpdate() override { log->push_back("late.LateUpdate"); }
};
struct Stepper : Component {
  Log* log = nullptr;
  void Update() override { log->push_back(name() + ".Update"); }
};
struct InheritedStepper : Stepper {};
class HiddenFixed : public Component {
 public:
  Log* log = nullptr;

 private:
  void FixedUpdate() override { log->push_back("hidden.FixedUpdate"); }
};
// The set of calls is worked out at compile time from the class alone. An inherited or private
// override that was overlooked would leave its component without that call, so such a mistake
// stops the build here.
static_assert(FrameCallsOf<Component>() == 0);
static_assert(FrameCallsOf<LateOnly>() == CallOf(FramePhase::LateUpdate));
static_assert(FrameCallsOf<InheritedStepper>() == CallOf(FramePhase::Update));
static_assert(FrameCallsOf<HiddenFixed>() == CallOf(FramePhase::FixedUpdate));

TEST(Lifecycle, EachFrameCallReachesTheComponentsThatHaveItInStartOrder) {
  HeadlessEngine h;
  Log log;
  auto& a = GameObject::Create("a").AddComponent<Recorder>(log, "a");
  GameObject::Create("late").AddComponent<LateOnly>().log = &log;
  auto& stepper = GameObject::Create("stepper").AddComponent<InheritedStepper>();
  stepper.log = &log;
  GameObject::Create("hidden").AddComponent<HiddenFixed>().log = &log;
  // The first frame starts all four in the order they were added, and at 1/60 s it holds no
  // physics step.
  h.Frames(1);
  a.SetEnabled(false);
  a.SetEnabled(true);  // restarts after the others
  log.clear();
  // Game time is 0.033 s after the second frame and 0.05 s after the third, so the steps at 0.02 s
  // and 0.04 s fall into one frame each.
  h.Frames(2);  // to 3/60 s: a physics step in each frame
  const Log frame{"hidden.FixedUpdate", "a.FixedUpdate",   "stepper.Update",
                  "a.Update",           "late.LateUpdate", "a.LateUpdate"};
  Log twice = frame;
  twice.insert(twice.end(), frame.begin(), frame.end());
  EXPECT_EQ(Only(log, {"FixedUpdate", "Update", "LateUpdate"}), twice);
}

TEST(Lifecycle, PhysicsStepsPerFrameFollowTheTimeScale) {
  // Steps are game time divided by 0.02 s: at scale 0.5, 60 frames make 0.5 s and 25 steps. At
  // scale 60 each frame would be 1 s but is cut to 1/3 s, so 3 frames make 1 s and 50 steps.
  struct Case {
    float timeScale;
    int frames;
    int expectedSteps;
  };
  // 60 frames of 1/60 s: 50 steps at scale 1; the cap of 1/3 s per frame bounds scale 60.
  const Case cases[] = {{1.f, 60, 50}, {0.f, 60, 0}, {2.f, 60, 100}, {0.5f, 60, 25}, {60.f, 3, 50}};
  for (const Case& c : cases) {
    // A fresh engine for each case, so that no time left over from one case adds a step to the
    // next.
    HeadlessEngine h;
    Log log;
    GameObject::Create("a").AddComponent<Recorder>(log, "a");
    h.world.time().SetTimeScale(c.timeScale);
    h.Frames(c.frames);
    EXPECT_EQ(Only(log, {"FixedUpdate"}).size(), static_cast<std::size_t>(c.expectedSteps))
        << "time scale " << c.timeScale;
  }
}

TEST(Lifecycle, DestroyIsDeferredUntilAfterTheFramesUpdates) {
  HeadlessEngine h;
  Log log;
  auto& victim = GameObject::Create("victim");
  victim.AddComponent<Recorder>(log, "v");

  struct Killer : Component {
    Ref<GameObject> target;
    bool targetAliveAfterDestroy = false;
    void Update() override {
      if (!target) return;
      // Destroy only schedules the end: the handle read on the next line must still be full, and
      // it empties once the frame's updates are over.
      Destroy(target.get());
      targetAliveAfterDestroy = static_cast<bool>(target);
    }
  };
  auto& killer = GameObject::Create("killer").AddComponent<Killer>();
  killer.target = &victim;
  Ref<GameObject> handle(victim);
  h.Frames(1);
  EXPECT_TRUE(killer.targetAliveAfterDestroy);
  EXPECT_TRUE(handle == nullptr);
  // The victim still got this frame's LateUpdate, then was disabled and destroyed.
  Log tail(log.end() - 3, log.end());
  EXPECT_EQ(tail, (Log{"v.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
}

TEST(Lifecycle, DestroyedHandleComparesEmptyAndItsDelayedCallsNeverRun) {
  HeadlessEngine h;
  struct Caller : Component {
    int calls = 0;
    void Fire() { ++calls; }
  };
  auto& go = GameObject::Create("a");
  auto& caller = go.AddComponent<Caller>();
  caller.Invoke(&Caller::Fire, 0.1f);
  Ref<Caller> ref(caller);
  Ref<GameObject> goRef(go);
  // Takes effect at once, without a frame. From here on go and caller refer to freed objects, and
  // only the two handles may be used.
  h.world.DestroyImmediate(&go);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_TRUE(goRef == nullptr);
  EXPECT_FALSE(static_cast<bool>(ref));
  // 30 frames are 0.5 s, well past the 0.1 s delay. The counter went with its component, so it
  // cannot be read here.
  h.Frames(30);  // would have fired; must not touch freed memory either
}

TEST(Lifecycle, DestroyingAParentDestroysItsChildrenAndDelayedDestroyWaits) {
  HeadlessEngine h;
  auto& parent = GameObject::Create("parent");
  Ref<GameObject> child(GameObject::Create("child", &parent.transform()));
  auto& timed = GameObject::Create("timed");
  Ref<GameObject> timedRef(timed);
  // After 1 frame the 0.5 s are not over; after 31 frames, 0.517 s, they are.
  Destroy(&timed, 0.5f);
  Destroy(&parent);
  h.Frames(1);
  EXPECT_TRUE(child == nullptr);
  EXPECT_TRUE(static_cast<bool>(timedRef));
  h.Frames(30);
  EXPECT_TRUE(timedRef == nullptr);
}

TEST(Lifecycle, LookupByClassInterfaceChildrenAndParents) {
  HeadlessEngine h;
  // Not derived from Component, so a lookup by this type has to go by what the object really is.
  struct IHit {
    virtual ~IHit() = default;
    virtual int Id() const = 0;
  };
  struct Hit : Component, IHit {
    explicit Hit(int id) : id(id) {}
    int id;
    int Id() const override { return id; }
  };
  auto& root = GameObject::Create("root");
  auto& a = GameObject::Create("a", &root.transform());
  auto& b = GameObject::Create("b", &root.transform());
  auto& a1 = GameObject::Create("a1", &a.transform());
  a1.AddComponent<Hit>(1);
  b.AddComponent<Hit>(2);
  // Makes a1 inactive in the hierarchy too, although its own flag stays on.
  a.SetActive(false);

  EXPECT_EQ(root.GetComponentInChildren<IHit>()->Id(), 2);  // a1 is inactive
  // With inactive objects included the walk goes depth first: a1, below a, comes before b although
  // it lies deeper.
  EXPECT_EQ(root.GetComponentInChildren<IHit>(true)->Id(), 1);
  auto all = root.GetComponentsInChildren<Hit>(true);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->id, 1);  // hierarchy order
  EXPECT_EQ(a1.GetComponentInParent<Hit>(true)->id, 1);
  // Inactive objects are left out by default, so just the component on b counts.
  EXPECT_EQ(h.world.FindObjectsOfType<Hit>().size(), 1u);
  EXPECT_EQ(h.world.Find("a1"), nullptr);  // inactive objects are not found by name
  EXPECT_EQ(h.world.Find("b"), &b);
  // A path of child names still reaches an inactive object, unlike the world's lookup by name.
  EXPECT_EQ(root.transform().Find("a/a1"), &a1.transform());
}

TEST(Lifecycle, FocusPauseAndQuitReachActiveComponents) {
  struct Listener : Component {
    std::vector<std::string>* log;
    void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
  };
  // Lives outside the block because "quit" is written while the engine is being destroyed, and the
  // log is read after that.
  Log log;
  {
    HeadlessEngine h;
    GameObject::Create("l").AddComponent<Listener>().log = &log;
    auto& off = GameObject::Create("off");
    off.AddComponent<Listener>().log = &log;
    // Were this inactive listener told as well, entries would appear twice.
    off.SetActive(false);
    h.world.NotifyFocus(false);
    h.world.NotifyPause(true);
  }
  EXPECT_EQ(log, (Log{"blur", "pause", "quit"}));
}

TEST(Lifecycle, AQuitTheGameAsksForEndsTheRunAfterThatFrame) {
  struct Quitter : Component {
    int* frames;
    void Update() override {
      if (++*frames == 3) AppQuit::Ask(world());
    }
  };
  int frames = 0;
  HeadlessEngine h;
  GameObject::Create("q").AddComponent<Quitter>().frames = &frames;
  h.Frames(2);
  EXPECT_FALSE(h.engine.quitRequested());
  // HeadlessOptions sets neither a frame nor a time limit, so the quit is what ends this run. It
  // plays the third frame, whose Update asks for the quit, and then returns.
  h.engine.Run();
  EXPECT_TRUE(h.engine.quitRequested());
  EXPECT_EQ(frames, 3) << "the run ends after the frame that asked";
}

}  // namespace
}  // namespace engine
