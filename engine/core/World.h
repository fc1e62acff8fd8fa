#pragma once
// The world: every live object, the frame lists, clocks, routines, delayed calls, scenes,
// resources and platform services of one running game. One world is current at a time;
// game code reaches it through World::Current() or a component's world().
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/AppInfo.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Prefetch.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace engine {

class SceneManager;
class Resources;

class World {
 public:
  // Scene numbers that are not build indices.
  static constexpr int kDontDestroyOnLoadScene = -1;
  static constexpr int kDetachedScene = -2;  // template prototypes, never active

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current() {
    if (!current_) [[unlikely]]
      NoWorld();
    return *current_;
  }
  static World* TryCurrent() { return current_; }

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  AppInfo& app() { return app_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  Services& services() { return services_; }
  DeviceClock& deviceClock() { return *deviceClock_; }
  void SetDeviceClock(std::unique_ptr<DeviceClock> clock) { deviceClock_ = std::move(clock); }
  RoutineScheduler& routines() { return routines_; }
  InvokeScheduler& invokes() { return invokes_; }
  SceneManager& scenes() { return *scenes_; }
  Resources& resources() { return *resources_; }

  // ---- objects ----
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // Destroys at the end of the frame (after `delay` scaled seconds when given).
  void Destroy(Object* object, float delay = 0);
  // Destroys now; for tools and tests, not for game code inside a frame.
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(GameObject& object);
  // Root objects of a scene, in order.
  const std::vector<GameObject*>& RootObjects(int scene) const;
  std::vector<GameObject*> AllRoots() const;  // every loaded scene and the kept objects
  // The first active object with that name, in hierarchy order; nullptr if none.
  GameObject* Find(std::string_view name) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* root : AllRoots()) {
      auto found = root->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), found.begin(), found.end());
    }
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  std::size_t ObjectCount() const { return objects_.size(); }
  void SetRootIndex(GameObject& root, int index);

  // ---- the change log of watched transforms ----
  // What keeps copies of transforms' world poses or of their objects (the physics' collider
  // records) watches those transforms (Transform::SetFirstWatcher); a watched transform that
  // moves, is under one that moves, or whose object's layer or component list changes is logged
  // here once until the watcher takes the log, so it reads again only what changed.
  enum Change : std::uint8_t { kMoved = 1, kObjectChanged = 2 };
  void LogChange(Transform& transform, std::uint8_t change);
  // Hands each logged transform with its changes (kMoved, kObjectChanged) to `f`, then empties
  // the log; a transform destroyed since it was logged is left out. The transforms some entries
  // ahead are asked for early (not their watchers: the physics places most moved slots without
  // reading its collider).
  template <class F>
  void TakeChanges(F&& f) {
    constexpr std::size_t kAhead = 16;
    for (std::size_t i = 0, n = changeLog_.size(); i < n; ++i) {
      if (i + kAhead < n)
        if (const Transform* ahead = changeLog_[i + kAhead].transform) ahead->PrefetchPose();
      const LoggedChange entry = changeLog_[i];
      if (!entry.transform) continue;
      ForgetLogged(*entry.transform);
      f(*entry.transform, entry.changes);
    }
    changeLog_.clear();
  }

  // ---- frame phases, called in order by the runtime's frame loop ----
  bool inFrame() const { return inFrame_; }
  void BeginFrame(double unscaledDelta, int& physicsSteps);
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroys();
  void EndFrame();

  // ---- application notices ----
  void NotifyFocus(bool hasFocus);
  void NotifyPause(bool paused);
  void NotifyQuit();

  // ---- used by the scene graph and loaders ----
  // While building, new objects are made without lifecycle calls; the outermost
  // Finish activates what the builder made.
  void BeginBuild(int scene);
  void EndBuild();
  bool building() const { return !buildScenes_.empty(); }
  void FinishConstruction(GameObject& root);
  void OnComponentAdded(Component& component);
  void OnActiveChanged(GameObject& object);
  void OnEnabledChanged(Component& component);
  void OnParentChanged(GameObject& object, Transform* oldParent, bool wasActive);
  void DestroyScene(int scene);
  int activeSceneIndex() const { return activeScene_; }
  void SetActiveSceneIndex(int scene) { activeScene_ = scene; }

 private:
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void StartComponent(Component& c);
  void StopComponent(Component& c, bool objectDeactivated);
  // Into or out of the frame lists of the calls its class has.
  void Enroll(Component& c);
  void Withdraw(Component& c);
  void RunPhase(FramePhase phase);
  void RefreshHierarchy(GameObject& object);
  void AddRoot(GameObject& object);
  void RemoveRoot(GameObject& object);
  std::vector<GameObject*>& RootsOf(int scene);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  void Free(GameObject& object);
  void Broadcast(void (*notice)(Component&, bool), bool value);
  [[noreturn]] static void NoWorld();
  static void ForgetLogged(Transform& transform);
  void Unlog(Transform& transform);

  static inline World* current_ = nullptr;

  TimeState time_;
  AppInfo app_;
  MainThreadQueue mainThread_;
  Services services_;
  std::unique_ptr<DeviceClock> deviceClock_;
  RoutineScheduler routines_;
  InvokeScheduler invokes_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Resources> resources_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  struct SceneRoots {
    int scene;
    std::vector<GameObject*> roots;
  };
  std::vector<SceneRoots> roots_;
  // Per frame phase, the started, running components that have that call, in start order, each
  // with its class's frame table (its calls and what they read), so a run of one class's
  // components walks their block in order.
  // The entry keeps the component's transform too, so the phase asks for both ahead without
  // waiting for the component. A withdrawn component leaves a hole; the holes close at the end
  // of a frame once they are an eighth of the entries.
  struct FrameEntry {
    Component* component;
    const FrameTable* table;
    const Transform* transform;
  };
  std::array<std::vector<FrameEntry>, kFramePhaseCount> frameLists_;
  std::size_t frameListHoles_ = 0;
  void CloseFrameListHoles();
  // Scratch of RefreshHierarchy, used as stacks since an activation may refresh again inside.
  std::vector<GameObject*> treeScratch_;
  std::vector<Ref<GameObject>> changedScratch_;
  struct LoggedChange {
    Transform* transform;
    std::uint8_t changes;
  };
  std::vector<LoggedChange> changeLog_;
  std::vector<Ref<Component>> pendingStarts_;
  struct PendingDestroy {
    Ref<Object> object;
    double due;
  };
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<int> buildScenes_;
  int activeScene_ = 0;
  bool inFrame_ = false;
  World* previous_ = nullptr;
};

// Moves `item` to `index` in `list` (clamped), keeping the others in order.
template <class T>
void MoveInList(std::vector<T*>& list, T* item, int index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  index = index < 0 ? 0 : (index > static_cast<int>(list.size()) ? static_cast<int>(list.size()) : index);
  list.insert(list.begin() + index, item);
}

// Short forms for game code, acting on the current world.
void Destroy(Object* object, float delay = 0);
inline void Destroy(Object& object, float delay = 0) { Destroy(&object, delay); }
void DontDestroyOnLoad(GameObject& object);

// Inline, so that a component's frame step reads the clock in a few loads.
namespace Time {
inline float deltaTime() { return World::Current().time().deltaTime(); }
inline float unscaledDeltaTime() { return World::Current().time().unscaledDeltaTime(); }
inline float fixedDeltaTime() { return World::Current().time().fixedDeltaTime(); }
inline double time() { return World::Current().time().time(); }
// Whether game time has reached `due` (within TimeState::kDueTolerance).
inline bool Reached(double due) { return TimeState::Reached(time(), due); }
inline double unscaledTime() { return World::Current().time().unscaledTime(); }
inline double realtimeSinceStartup() { return World::Current().time().realtimeSinceStartup(); }
inline float timeScale() { return World::Current().time().timeScale(); }
inline void SetTimeScale(float scale) { World::Current().time().SetTimeScale(scale); }
inline int frameCount() { return World::Current().time().frameCount(); }
}  // namespace Time

}  // namespace engine
