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

  static World& Current();
  static World* TryCurrent();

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
  // Counts the changes to any object's layer or component list, so that what keeps copies of
  // them (the physics' collider records) reads them again only after one.
  std::uint64_t objectChanges() const { return objectChanges_; }
  void NoteObjectChanged() { ++objectChanges_; }
  void SetRootIndex(GameObject& root, int index);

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
  // with its class's call, so a run of one class's components walks their block in order.
  struct FrameEntry {
    Component* component;
    void (*run)(Component&);
  };
  std::array<std::vector<FrameEntry>, kFramePhaseCount> frameLists_;
  std::size_t frameListHoles_ = 0;
  std::vector<Ref<Component>> pendingStarts_;
  struct PendingDestroy {
    Ref<Object> object;
    double due;
  };
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<int> buildScenes_;
  int activeScene_ = 0;
  std::uint64_t objectChanges_ = 0;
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

namespace Time {
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
double time();
// Whether game time has reached `due` (within TimeState::kDueTolerance).
bool Reached(double due);
double unscaledTime();
double realtimeSinceStartup();
float timeScale();
void SetTimeScale(float scale);
int frameCount();
}  // namespace Time

}  // namespace engine
