#include "engine/core/World.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform().children()) CollectTree(child->gameObject(), out);
}

// The components that get lifecycle calls: everything but the transform in slot 0.
template <class F>
void ForEachBehaviour(GameObject& object, F&& f) {
  for (std::size_t i = 1; i < object.components().size(); ++i) f(*object.components()[i]);
}
}  // namespace

World::World()
    : deviceClock_(std::make_unique<SystemDeviceClock>()),
      routines_(time_),
      invokes_(time_),
      scenes_(std::make_unique<SceneManager>(*this)),
      resources_(std::make_unique<Resources>(*this)),
      previous_(current_) {
  app_.persistentDataPath = AppInfo::DefaultDataPath(app_.identifier);
  current_ = this;
}

World::~World() {
  // Tear down without lifecycle calls: nothing of the game may run during shutdown.
  pendingStarts_.clear();
  for (auto& list : frameLists_) list.clear();
  for (auto& object : objects_) {
    for (auto& c : object->components_) c->MarkDead();
    object->MarkDead();
  }
  changeLog_.clear();
  resources_.reset();
  objects_.clear();
  current_ = previous_;
}

void World::NoWorld() {
  std::fprintf(stderr, "fatal: no engine world exists\n");
  std::abort();
}

// ---------------------------------------------------------------- the change log

void World::LogChange(Transform& transform, std::uint8_t change) {
  if (transform.logIndex_ >= 0) {
    changeLog_[static_cast<std::size_t>(transform.logIndex_)].changes |= change;
    return;
  }
  transform.logIndex_ = static_cast<std::int32_t>(changeLog_.size());
  changeLog_.push_back({&transform, change});
}

void World::ForgetLogged(Transform& transform) { transform.logIndex_ = -1; }

void World::Unlog(Transform& transform) {
  if (transform.logIndex_ < 0) return;
  changeLog_[static_cast<std::size_t>(transform.logIndex_)].transform = nullptr;
  ForgetLogged(transform);
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& object = *owned;
  object.storageIndex_ = objects_.size();
  objects_.push_back(std::move(owned));

  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = &object;
  transform->transform_ = transform.get();
  transform->world_ = this;
  object.transform_ = transform.get();
  object.components_.push_back(std::move(transform));

  object.constructed_ = !building();
  object.scene_ = building() ? buildScenes_.back() : activeScene_;
  if (parent) {
    object.scene_ = parent->gameObject().scene_;
    object.transform_->parent_ = parent;
    parent->AdoptChild(*object.transform_);
  } else {
    AddRoot(object);
  }
  RefreshHierarchy(object);
  return object;
}

std::vector<GameObject*>& World::RootsOf(int scene) {
  for (auto& entry : roots_)
    if (entry.scene == scene) return entry.roots;
  roots_.push_back({scene, {}});
  return roots_.back().roots;
}

const std::vector<GameObject*>& World::RootObjects(int scene) const {
  static const std::vector<GameObject*> kNone;
  for (const auto& entry : roots_)
    if (entry.scene == scene) return entry.roots;
  return kNone;
}

std::vector<GameObject*> World::AllRoots() const {
  std::vector<GameObject*> out;
  for (const auto& entry : roots_)
    if (entry.scene != kDetachedScene) out.insert(out.end(), entry.roots.begin(), entry.roots.end());
  return out;
}

void World::AddRoot(GameObject& object) { RootsOf(object.scene_).push_back(&object); }

// Searched from the back: what leaves the roots is most often what was made last (a copy made
// as a root and put under its pool), so a scene with thousands of roots does not scan them all.
void World::RemoveRoot(GameObject& object) {
  std::vector<GameObject*>& roots = RootsOf(object.scene_);
  if (auto it = std::find(roots.rbegin(), roots.rend(), &object); it != roots.rend()) roots.erase(std::next(it).base());
}

void World::SetRootIndex(GameObject& root, int index) { MoveInList(RootsOf(root.scene_), &root, index); }

GameObject* World::Find(std::string_view name) const {
  for (GameObject* root : AllRoots()) {
    std::vector<GameObject*> tree;
    CollectTree(*root, tree);
    for (GameObject* object : tree)
      if (object->activeInHierarchy_ && *object->name_ == name) return object;
  }
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* root : AllRoots()) {
    std::vector<GameObject*> tree;
    CollectTree(*root, tree);
    for (GameObject* object : tree)
      if (object->activeInHierarchy_ && *object->tag_ == tag) out.push_back(object);
  }
  return out;
}

void World::DontDestroyOnLoad(GameObject& object) {
  if (object.transform_->parent_) {
    Log::Warning("DontDestroyOnLoad only keeps root objects; '" + *object.name_ + "' has a parent");
    return;
  }
  if (object.scene_ == kDontDestroyOnLoadScene) return;
  RemoveRoot(object);
  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  for (GameObject* o : tree) o->scene_ = kDontDestroyOnLoadScene;
  AddRoot(object);
}

// ---------------------------------------------------------------- activation

void World::BeginBuild(int scene) { buildScenes_.push_back(scene); }
void World::EndBuild() { buildScenes_.pop_back(); }

// What was built is whole: each object's component list is cut to its length (a pooled bullet's
// five components would otherwise hold room for eight).
void World::FinishConstruction(GameObject& root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  for (GameObject* o : tree) {
    o->constructed_ = true;
    o->components_.shrink_to_fit();
  }
  RefreshHierarchy(root);
}

// Set every flag first, then make the calls, so callbacks see a consistent tree. The tree and
// the changed objects are kept on the world's scratch stacks above what an outer refresh (one
// whose calls led here) keeps there, so a refresh allocates nothing once they have grown.
void World::RefreshHierarchy(GameObject& object) {
  const std::size_t treeBase = treeScratch_.size(), changedBase = changedScratch_.size();
  CollectTree(object, treeScratch_);
  for (std::size_t i = treeBase; i < treeScratch_.size(); ++i) {
    GameObject* o = treeScratch_[i];
    Transform* parent = o->transform_->parent_;
    bool should = o->constructed_ && o->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (should != o->activeInHierarchy_) {
      o->activeInHierarchy_ = should;
      changedScratch_.emplace_back(o);
    }
  }
  treeScratch_.resize(treeBase);
  const std::size_t changedEnd = changedScratch_.size();
  for (std::size_t i = changedBase; i < changedEnd; ++i) {
    GameObject* o = changedScratch_[i].get();
    if (!o) continue;
    if (o->activeInHierarchy_) Activate(*o);
    else Deactivate(*o);
  }
  changedScratch_.resize(changedBase);
}

void World::Activate(GameObject& object) {
  // A component's start may destroy the object (see StartComponent): it is read only while alive.
  const Ref<GameObject> alive(object);
  for (std::size_t i = 1; alive && object.activeInHierarchy_ && i < object.components_.size(); ++i)
    StartComponent(*object.components_[i]);
}

void World::Deactivate(GameObject& object) {
  const Ref<GameObject> alive(object);
  for (std::size_t i = 1; alive && !object.activeInHierarchy_ && i < object.components_.size(); ++i)
    StopComponent(*object.components_[i], true);
}

void World::StartComponent(Component& c) {
  if (c.destroyQueued_) return;
  // Awake and OnEnable may destroy the component at once (a scene change made from OnEnable
  // frees the old scene's objects), so it is only read again while it lives.
  const Ref<Component> alive(c);
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
    if (!alive || !c.gameObject_->activeInHierarchy_) return;
  }
  if (!c.enabled_ || c.running_) return;
  c.running_ = true;
  c.OnEnable();
  if (!alive || !c.running_) return;
  if (c.started_) {
    Enroll(c);
  } else if (!c.startQueued_) {
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
  }
}

void World::StopComponent(Component& c, bool objectDeactivated) {
  if (c.running_) {
    c.running_ = false;
    Withdraw(c);
    c.OnDisable();
  }
  if (objectDeactivated) routines_.StopAll(c);
}

void World::OnComponentAdded(Component& c) {
  if (c.gameObject_->activeInHierarchy_) StartComponent(c);
}

void World::OnActiveChanged(GameObject& object) { RefreshHierarchy(object); }

void World::OnEnabledChanged(Component& c) {
  if (!c.gameObject_->activeInHierarchy_) return;
  if (c.enabled_) StartComponent(c);
  else StopComponent(c, false);
}

void World::OnParentChanged(GameObject& object, Transform* oldParent, bool /*wasActive*/) {
  Transform* parent = object.transform_->parent_;
  if (!oldParent) RemoveRoot(object);
  if (parent) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* o : tree) o->scene_ = parent->gameObject().scene_;
  } else {
    AddRoot(object);
  }
  RefreshHierarchy(object);
}

// ---------------------------------------------------------------- frame phases

void World::BeginFrame(double unscaledDelta, int& physicsSteps) {
  inFrame_ = true;
  physicsSteps = time_.BeginFrame(unscaledDelta);
}

void World::RunPendingStarts() {
  // Starts made during a Start (objects created there) run in the same pass.
  for (int pass = 0; pass < 64 && !pendingStarts_.empty(); ++pass) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStarts_);
    for (const Ref<Component>& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      c->startQueued_ = false;
      if (!c->running_ || c->started_) continue;
      c->started_ = true;
      c->Start();
      if (c->IsAlive() && c->running_) Enroll(*c);
    }
  }
}

void World::Enroll(Component& c) {
  for (int phase = 0; phase < kFramePhaseCount; ++phase) {
    int& slot = c.frameSlots_[static_cast<std::size_t>(phase)];
    if (slot >= 0 || !(c.frameTable_->calls & CallOf(static_cast<FramePhase>(phase)))) continue;
    auto& list = frameLists_[static_cast<std::size_t>(phase)];
    slot = static_cast<int>(list.size());
    list.push_back({&c, c.frameTable_, c.transform_});
  }
}

void World::Withdraw(Component& c) {
  for (int phase = 0; phase < kFramePhaseCount; ++phase) {
    int& slot = c.frameSlots_[static_cast<std::size_t>(phase)];
    if (slot < 0) continue;
    FrameEntry& entry = frameLists_[static_cast<std::size_t>(phase)][static_cast<std::size_t>(slot)];
    entry.component = nullptr;
    entry.transform = nullptr;
    slot = -1;
    ++frameListHoles_;
  }
}

// Components enrolled during a phase wait for the next one; those withdrawn leave a hole.
// The components (their own fields and what their class's calls read) and their transforms
// some entries ahead are asked for early, all read off the list and the class's table, so a
// long list of bullets waits for memory once, not once per call.
void World::RunPhase(FramePhase phase) {
  constexpr std::size_t kAhead = 8;
  // Of the component's own fields a frame call reads its transform pointer (a call made straight
  // on the class's member reads no virtual table): the one line that holds it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // no virtual bases: a fixed offset
  constexpr std::size_t kTransformAt = offsetof(Component, transform_);
#pragma GCC diagnostic pop
  const auto& list = frameLists_[static_cast<std::size_t>(phase)];
  const auto call = static_cast<std::size_t>(phase);
  for (std::size_t i = 0, n = list.size(); i < n; ++i) {
    if (i + kAhead < n) {
      const FrameEntry& ahead = list[i + kAhead];
      if (const Component* c = ahead.component) {
        const auto* bytes = reinterpret_cast<const char*>(c);
        __builtin_prefetch(bytes + kTransformAt);
        PrefetchLines(bytes + ahead.table->fields.offset, ahead.table->fields.size);
        ahead.transform->PrefetchPose();
      }
    }
    if (Component* c = list[i].component) list[i].table->run[call](*c);
  }
}

void World::RunFixedUpdate() { RunPhase(FramePhase::FixedUpdate); }
void World::RunUpdate() { RunPhase(FramePhase::Update); }
void World::RunLateUpdate() { RunPhase(FramePhase::LateUpdate); }

void World::EndFrame() {
  std::size_t entries = 0;
  for (const auto& list : frameLists_) entries += list.size();
  if (frameListHoles_ > 0 && frameListHoles_ * 8 >= entries) CloseFrameListHoles();
  inFrame_ = false;
  scenes_->ApplyPendingLoad();
}

// Keeps the order of the entries; each component moved is told its new slot.
void World::CloseFrameListHoles() {
  for (int phase = 0; phase < kFramePhaseCount; ++phase) {
    auto& list = frameLists_[static_cast<std::size_t>(phase)];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i].component) continue;
      if (kept != i) {
        list[kept] = list[i];
        list[kept].component->frameSlots_[static_cast<std::size_t>(phase)] = static_cast<int>(kept);
      }
      ++kept;
    }
    list.resize(kept);
  }
  frameListHoles_ = 0;
}

// ---------------------------------------------------------------- destruction

void World::Destroy(Object* object, float delay) {
  if (IsDead(object)) return;
  if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("a transform cannot be destroyed on its own; destroy its object");
      return;
    }
    if (delay <= 0) c->destroyQueued_ = true;
  }
  if (auto* g = dynamic_cast<GameObject*>(object); g && delay <= 0) g->destroyQueued_ = true;
  pendingDestroys_.push_back({Ref<Object>(object), time_.time() + delay});
}

void World::DestroyImmediate(Object* object) {
  if (IsDead(object)) return;
  if (auto* g = dynamic_cast<GameObject*>(object)) DestroyNow(*g);
  else if (auto* c = dynamic_cast<Component*>(object); c && !dynamic_cast<Transform*>(c)) DestroyComponentNow(*c);
}

void World::FlushDestroys() {
  for (int pass = 0; pass < 64; ++pass) {
    std::vector<Ref<Object>> due;
    std::vector<PendingDestroy> later;
    for (PendingDestroy& p : pendingDestroys_) {
      if (!p.object) continue;
      if (TimeState::Reached(time_.time(), p.due)) due.push_back(p.object);
      else later.push_back(p);
    }
    pendingDestroys_.swap(later);
    if (due.empty()) return;
    for (const Ref<Object>& ref : due) DestroyImmediate(ref.get());
  }
}

void World::DestroyComponentNow(Component& c) {
  Ref<Component> alive(c);
  if (c.gameObject_->activeInHierarchy_) StopComponent(c, true);
  if (alive && c.awoken_) c.OnDestroy();
  if (!alive) return;
  routines_.StopAll(c);
  invokes_.CancelAll(c);
  c.MarkDead();
  GameObject& object = *c.gameObject_;
  auto& list = object.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
  if (object.transform_->watched()) LogChange(*object.transform_, kObjectChanged);
}

void World::DestroyNow(GameObject& root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  for (GameObject* o : tree) o->destroyQueued_ = true;
  // Disable first, then destroy, then free: callbacks never see a half-freed tree.
  for (GameObject* o : tree)
    if (o->activeInHierarchy_) ForEachBehaviour(*o, [&](Component& c) { StopComponent(c, true); });
  for (GameObject* o : tree)
    ForEachBehaviour(*o, [&](Component& c) {
      if (c.awoken_) c.OnDestroy();
    });
  for (GameObject* o : tree) {
    Unlog(*o->transform_);
    for (auto& c : o->components_) {
      routines_.StopAll(*c);
      invokes_.CancelAll(*c);
      c->MarkDead();
    }
    o->MarkDead();
  }
  if (Transform* parent = root.transform_->parent_) std::erase(parent->children_, root.transform_);
  else RemoveRoot(root);
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) Free(**it);
}

void World::Free(GameObject& object) {
  std::size_t index = object.storageIndex_;
  std::unique_ptr<GameObject> owned = std::move(objects_[index]);
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->storageIndex_ = index;
  }
  objects_.pop_back();
}

void World::DestroyScene(int scene) {
  std::vector<Ref<GameObject>> roots;
  for (GameObject* root : RootObjects(scene)) roots.emplace_back(root);
  for (const Ref<GameObject>& root : roots)
    if (root) DestroyNow(*root);
  std::erase_if(roots_, [&](const SceneRoots& r) { return r.scene == scene && r.roots.empty(); });
}

// ---------------------------------------------------------------- notices

void World::Broadcast(void (*notice)(Component&, bool), bool value) {
  std::vector<Ref<Component>> targets;
  for (GameObject* root : AllRoots()) {
    std::vector<GameObject*> tree;
    CollectTree(*root, tree);
    for (GameObject* o : tree)
      ForEachBehaviour(*o, [&](Component& c) {
        if (c.running_) targets.emplace_back(&c);
      });
  }
  for (const Ref<Component>& ref : targets)
    if (Component* c = ref.get()) notice(*c, value);
}

void World::NotifyFocus(bool hasFocus) {
  Broadcast([](Component& c, bool v) { c.OnApplicationFocus(v); }, hasFocus);
}
void World::NotifyPause(bool paused) {
  Broadcast([](Component& c, bool v) { c.OnApplicationPause(v); }, paused);
}
void World::NotifyQuit() {
  Broadcast([](Component& c, bool) { c.OnApplicationQuit(); }, true);
}

// ---------------------------------------------------------------- short forms

void Destroy(Object* object, float delay) { World::Current().Destroy(object, delay); }
void DontDestroyOnLoad(GameObject& object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace engine
