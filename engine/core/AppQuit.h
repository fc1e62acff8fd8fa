#pragma once
// The game's own way to close the application (its quit prompt confirmed): the engine ends its
// run after the frame in which it was asked.
//
//   engine::AppQuit::Ask(world);
#include <memory>

#include "engine/core/World.h"

namespace engine {

class AppQuit {
 public:
  static void Ask(World& world) { Of(world).asked_ = true; }
  static bool Asked(World& world) {
    const AppQuit* quit = world.services().Find<AppQuit>();
    return quit && quit->asked_;
  }

 private:
  static AppQuit& Of(World& world) {
    if (AppQuit* quit = world.services().Find<AppQuit>()) return *quit;
    return world.services().Set(std::make_unique<AppQuit>());
  }

  bool asked_ = false;
};

}  // namespace engine
