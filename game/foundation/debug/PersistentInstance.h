#pragma once
// The one instance of a component that lives for the whole run: the first one made claims the
// slot and survives scene changes; a later one destroys its own object.
//
//   void Awake() override { ClaimPersistentInstance(*this); }
//   AdsController* controller = PersistentInstance<AdsController>();  // nullptr before
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/debug/RunState.h"

namespace persistent_detail {
template <class T>
struct Slot {
  engine::Ref<T> instance;
};
}  // namespace persistent_detail

template <class T>
T* PersistentInstance() {
  return foundation::RunState<persistent_detail::Slot<T>>().instance.get();
}

// Whether `self` is the instance.
template <class T>
bool ClaimPersistentInstance(T& self) {
  engine::Ref<T>& slot = foundation::RunState<persistent_detail::Slot<T>>().instance;
  if (slot && slot.get() != &self) {
    engine::Destroy(self.gameObject());
    return false;
  }
  slot = &self;
  engine::DontDestroyOnLoad(self.gameObject());
  return true;
}

// Makes the instance on a new object called `name` unless there is one.
template <class T>
T& CreatePersistentInstance(const std::string& name) {
  if (T* existing = PersistentInstance<T>()) return *existing;
  engine::GameObject& object = engine::GameObject::Create(name);
  return object.AddComponent<T>();
}
