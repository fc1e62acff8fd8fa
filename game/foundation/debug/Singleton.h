#pragma once
// Bases of the managers that exist once per run and are reached through a static
// Instance(): the instance is looked up among the loaded scene objects, or made on a new
// object "(Singleton) <type>" on first use.
//
//   class AudioManager : public Singleton<AudioManager> { ... };
//   AudioManager* audio = AudioManager::Instance();  // nullptr once the application quits
//
// Singleton<T> keeps the object it makes across scene changes; SingletonPersistent<T>
// leaves it in its scene, so the next read after a scene change makes a new one.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/debug/TypeName.h"

namespace singleton_detail {

// What the messages and the lookup share between every T.
void LogQuitting(const std::string& typeName);
void LogMany();
void LogCreated(const std::string& typeName, const engine::GameObject& object);
void LogFound(const engine::GameObject& object);
// Makes the object a child of the scene object called `parentName` (made when missing).
void AttachToNamedParent(engine::GameObject& object, std::string_view parentName);

enum class Keeping { AcrossScenes, WithScene };

template <class T>
struct Slot {
  engine::Ref<T> instance;
  bool applicationIsQuitting = false;
};

template <class T, Keeping kKeeping>
class Base : public engine::Component {
 public:
  static T* Instance() {
    Slot<T>& slot = foundation::RunState<Slot<T>>();
    const std::string& typeName = Morvix::Utility::FullTypeName<T>();
    if (slot.applicationIsQuitting) {
      LogQuitting(typeName);
      return nullptr;
    }
    if (T* live = slot.instance.get()) return live;

    std::vector<T*> found = engine::World::Current().FindObjectsOfType<T>();
    if (!found.empty()) {
      slot.instance = found.front();
      if (found.size() > 1) {
        LogMany();
        engine::DontDestroyOnLoad(found.front()->gameObject());
      } else {
        LogFound(found.front()->gameObject());
      }
      return found.front();
    }

    // Made inactive and named first, so T's Awake already finds itself as the instance.
    engine::GameObject& object = engine::GameObject::Create("(Singleton) " + typeName);
    object.SetActive(false);
    T& created = object.AddComponent<T>();
    slot.instance = &created;
    if constexpr (kKeeping == Keeping::AcrossScenes) engine::DontDestroyOnLoad(object);
    object.SetActive(true);
    LogCreated(typeName, object);
    return slot.instance.get();
  }

  static bool applicationIsQuitting() { return foundation::RunState<Slot<T>>().applicationIsQuitting; }

  // Makes this object a child of the scene object named `parentGOName`, made when none
  // exists; an empty name does nothing.
  void SetParent(std::string_view parentGOName) {
    if (!parentGOName.empty()) AttachToNamedParent(gameObject(), parentGOName);
  }

  void OnApplicationQuit() override { foundation::RunState<Slot<T>>().applicationIsQuitting = true; }
};

}  // namespace singleton_detail

template <class T>
class Singleton : public singleton_detail::Base<T, singleton_detail::Keeping::AcrossScenes> {};

template <class T>
class SingletonPersistent : public singleton_detail::Base<T, singleton_detail::Keeping::WithScene> {};
