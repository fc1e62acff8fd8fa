#pragma once
// State that the game keeps once per run: what a process-wide static would hold, kept in
// the current world instead, so that it begins fresh with every world (a new run, or a
// new test) and ends with it. Made on first use. Main thread only.
//
//   struct PrefabTable { std::unordered_map<int, const engine::Template*> byId; };
//   PrefabTable& table = foundation::RunState<PrefabTable>();
#include <memory>

#include "engine/core/World.h"

namespace foundation {

template <class T>
T& RunState() {
  engine::Services& services = engine::World::Current().services();
  if (T* existing = services.Find<T>()) return *existing;
  return services.Set(std::make_unique<T>());
}

}  // namespace foundation
