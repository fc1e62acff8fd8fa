/*
 * Looks the device store up among the current world's services on each call, so the reference
 * belongs to that run's world.
 */
#include "game/foundation/debug/RunStore.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/World.h"
#include "engine/services/store/DeviceStore.h"

namespace foundation {

engine::DeviceStore& RunStore() {
  auto* store = engine::World::Current().services().Find<engine::DeviceStore>();
  if (!store) {
    std::fprintf(stderr, "fatal: the run has no device store\n");
    std::abort();
  }
  return *store;
}

}  // namespace foundation
