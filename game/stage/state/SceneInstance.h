#pragma once
// The one live component of a type in the stage scene, reached from static code: the
// component remembered last, else the first one found in the loaded scenes. A remembered
// component destroyed with its scene counts as none, so each scene gets its own.
//
//   GP_Datas& datas = SceneInstance<GP_Datas>::Get("GP_Datas");  // made when there is none
//   if (GP_Effects* effects = SceneInstance<GP_Effects>::Find()) ...
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/debug/RunState.h"

template <class T>
class SceneInstance {
 public:
  // The live component, or nullptr when the scenes hold none.
  static T* Find() {
    engine::Ref<T>& slot = Slot();
    if (T* live = slot.get()) return live;
    slot = engine::World::Current().FindObjectOfType<T>();
    return slot.get();
  }
  // The live component; a new object named `objectName` carries one when none exists.
  static T& Get(const std::string& objectName) {
    if (T* live = Find()) return *live;
    T& made = engine::GameObject::Create(objectName).AddComponent<T>();
    Slot() = &made;
    return made;
  }
  static void Set(T* instance) { Slot() = instance; }

 private:
  struct Remembered {
    engine::Ref<T> instance;
  };
  static engine::Ref<T>& Slot() { return foundation::RunState<Remembered>().instance; }
};
