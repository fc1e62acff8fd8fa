#pragma once
// The object pool of a scene: bullets, effects, pick-ups and enemies are taken from it by
// pool id and given back when their work ends, instead of being made and destroyed.
//
//   engine::GameObject* shot = PoolingManager::GetObject(88001, muzzle);  // inactive
//   ... set it up, then shot->SetActive(true);
//   PoolingManager::PoolObject(shot);  // when it hits or leaves the screen
//
// The templates are those of "PoolingObjects" whose root carries an IPooling (Sub_Object
// with an ObjectPool), read once per run by the first manager. Free objects belong to the
// scene's manager (its children, inactive, oldest first) and end with the scene.
// Main thread only.
#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
struct Template;
}  // namespace engine

class PoolingManager : public engine::Component {
 public:
  static constexpr std::string_view resourcesPaths = "PoolingObjects";
  // The pool manager of the current scene (the one made last).
  static inline engine::Ref<PoolingManager> instance;

  // Where new copies are made.
  engine::Vector3 prefPos{-99, -99, -99};

  // An inactive object of pool id `index`: the free one given back earliest, or a new copy.
  // Nothing (and a warning) for an id without a template.
  static engine::GameObject* GetObject(int index);  // at (-255, -255, -255)
  static engine::GameObject* GetObject(int index, engine::Vector3 position);
  static engine::GameObject* GetObject(int index, engine::Vector3 position, engine::Quaternion rotation);
  // At the world position and rotation of `lookAt`.
  static engine::GameObject* GetObject(int index, const engine::Transform& lookAt);
  // Deactivates the object and keeps it, once, in the free list of its pool id; an object
  // whose id is below 1 (or that has none) is only deactivated.
  static void PoolObject(engine::GameObject* clone);

  void Awake() override;

 private:
  engine::GameObject* getObject(int _index, engine::Vector3 _position, engine::Quaternion _rotation);
  void poolObject(engine::GameObject& _clone);
  // Adds the instance id to `held` (in a spare entry when there is one); false when it was there.
  bool Hold(std::unordered_set<std::uint64_t>& held, std::uint64_t instanceId);

  struct FreeList {
    std::deque<engine::Ref<engine::GameObject>> objects;  // oldest first
    std::unordered_set<std::uint64_t> held;               // instance ids of `objects`
  };
  std::unordered_map<int, FreeList> instanceLookup;
  // Entries of the `held` sets taken back, kept to hold the next objects given back, so a
  // bullet's trip through the pool allocates nothing once the pool is warm.
  std::vector<std::unordered_set<std::uint64_t>::node_type> spareHeld;
  // The run's templates by pool id (kept for the whole run, so safe to hold for the scene).
  const std::unordered_map<int, const engine::Template*>* prefabLookup = nullptr;
};
