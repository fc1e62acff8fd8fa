/*
 * Hands out inactive game objects by pool id and takes them back for reuse. The static functions
 * find the scene's manager and pass the work to its private methods. Taking an object looks in the
 * free list of its id first and copies the template only when nothing usable waits there. Giving
 * one back deactivates it, makes it a child of the manager and queues it. The template table
 * outlives a scene in the run's state, while the free lists belong to one manager.
 */
#include "game/foundation/pool/PoolingManager.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/pool/IPooling.h"

using Morvix::Utility::Debug;

namespace {

// The poolable templates by pool id, read by the first manager of the run.
struct PrefabLookup {
  // Unset means the templates were not read yet, which differs from a table that was read and came
  // out empty.
  std::optional<std::unordered_map<int, const engine::Template*>> byId;
};

// Reads the pool id from an inspected template without making a scene copy. Templates without an
// IPooling are skipped, and on a duplicate id try_emplace leaves the earlier entry in place.
void LoadPrefabs(std::unordered_map<int, const engine::Template*>& byId) {
  engine::Resources& resources = engine::World::Current().resources();
  for (const engine::Template* source : engine::Resources::LoadAll(PoolingManager::resourcesPaths)) {
    const IPooling* pooling = resources.Inspect(*source).GetComponent<IPooling>();
    if (!pooling) continue;
    const int id = pooling->GetID();
    auto [entry, added] = byId.try_emplace(id, source);
    if (!added)
      engine::Log::Error("pool id " + std::to_string(id) + " is used by both \"" + entry->second->path + "\" and \"" +
                         source->path + "\"; the first is kept");
  }
}

PoolingManager* Current() {
  PoolingManager* manager = PoolingManager::instance.get();
  if (!manager) engine::Log::Error("no PoolingManager in the scene");
  return manager;
}

}  // namespace

// Must run before any object is taken: it sets the instance the static functions use and the table
// getObject searches without a null check.
void PoolingManager::Awake() {
  instance = this;
  PrefabLookup& lookup = foundation::RunState<PrefabLookup>();
  if (!lookup.byId) LoadPrefabs(lookup.byId.emplace());
  prefabLookup = &*lookup.byId;
  instanceLookup.clear();
}

engine::GameObject* PoolingManager::GetObject(int index) {
  return GetObject(index, engine::Vector3{-255, -255, -255}, engine::Quaternion::identity());
}

engine::GameObject* PoolingManager::GetObject(int index, engine::Vector3 position) {
  return GetObject(index, position, engine::Quaternion::identity());
}

engine::GameObject* PoolingManager::GetObject(int index, engine::Vector3 position, engine::Quaternion rotation) {
  PoolingManager* manager = Current();
  return manager ? manager->getObject(index, position, rotation) : nullptr;
}

engine::GameObject* PoolingManager::GetObject(int index, const engine::Transform& lookAt) {
  return GetObject(index, lookAt.position(), lookAt.rotation());
}

void PoolingManager::PoolObject(engine::GameObject* clone) {
  if (engine::IsDead(clone)) return;
  // Without a manager the object can't be kept, but it is still switched off so that it leaves
  // play.
  if (PoolingManager* manager = Current()) manager->poolObject(*clone);
  else clone->SetActive(false);
}

// Returns the object inactive in both branches; the caller activates it after setting it up. A
// reused object stays a child of the manager, while a new copy is not parented to it.
engine::GameObject* PoolingManager::getObject(int _index, engine::Vector3 _position, engine::Quaternion _rotation) {
  auto prefab = prefabLookup->find(_index);
  if (prefab == prefabLookup->end()) {
    Debug::LogWarningFormat("No object prefabs. [{0}]", _index);
    return nullptr;
  }

  if (auto free = instanceLookup.find(_index); free != instanceLookup.end()) {
    FreeList& list = free->second;
    while (!list.objects.empty()) {
      engine::Ref<engine::GameObject> taken = list.objects.front();
      list.objects.pop_front();
      if (taken == nullptr) continue;  // destroyed while it waited
      // The id has to leave the set along with the object, or its next return would be taken for a
      // duplicate. The extracted set entry is saved for Hold to reuse.
      if (auto entry = list.held.extract(taken->GetInstanceID())) spareHeld.push_back(std::move(entry));
      taken->transform().SetPosition(_position);
      taken->transform().SetRotation(_rotation);
      return taken.get();
    }
  }

  // A new copy, made inactive so none of its start-up code runs before the caller set it up.
  engine::World& world = engine::World::Current();
  world.BeginBuild(world.activeSceneIndex());
  engine::GameObject* copy = world.resources().Instantiate(*prefab->second, prefPos, engine::Quaternion::identity());
  copy->SetActive(false);
  world.EndBuild();
  world.FinishConstruction(*copy);
  // The copy was made at prefPos, so the pose asked for is applied only now, while it is still
  // inactive.
  copy->transform().SetPosition(_position);
  copy->transform().SetRotation(_rotation);
  return copy;
}

void PoolingManager::poolObject(engine::GameObject& _clone) {
  // Comes before the checks, so objects that can't be pooled are switched off as well.
  _clone.SetActive(false);
  const IPooling* pooling = _clone.GetComponent<IPooling>();
  if (!pooling) {
    Debug::LogWarning("PoolObject: " + _clone.name() + " has no pool id; it is only deactivated");
    return;
  }
  const int id = pooling->GetID();
  if (id < 1) return;
  FreeList& list = instanceLookup[id];
  // A second return of a waiting object ends here. Queued twice, it would be handed to two users
  // at once.
  if (!Hold(list.held, _clone.GetInstanceID())) return;
  // A reused object is normally still a child from its last return, so reparenting is skipped.
  if (_clone.transform().parent() != &transform()) _clone.transform().SetParent(&transform(), true);
  list.objects.emplace_back(&_clone);
}

bool PoolingManager::Hold(std::unordered_set<std::uint64_t>& held, std::uint64_t instanceId) {
  if (spareHeld.empty()) return held.insert(instanceId).second;
  std::unordered_set<std::uint64_t>::node_type entry = std::move(spareHeld.back());
  spareHeld.pop_back();
  // A set's key can be changed only while its entry is outside the set, as it is here.
  entry.value() = instanceId;
  auto placed = held.insert(std::move(entry));
  // A rejected insert gives the entry back in placed.node; it returns to the spares instead of
  // being freed.
  if (!placed.inserted) spareHeld.push_back(std::move(placed.node));
  return placed.inserted;
}
