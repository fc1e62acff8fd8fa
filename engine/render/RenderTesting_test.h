#pragma once
// Test helpers: a world stepped frame by frame at 60 frames per second without the
// runtime, and a main camera on the design screen.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"

namespace engine::testing {

// The main camera (tagged "MainCamera") at (0, 0, -10), where the game's scenes put it, seeing
// 19.2 units high.
inline Camera& MakeMainCamera() {
  GameObject& object = GameObject::Create("Main Camera");
  object.SetTag("MainCamera");
  object.transform().SetPosition({0, 0, -10});
  return object.AddComponent<Camera>();
}

struct RenderFixture {
  World world;
  RenderWorld& render = RenderWorld::Of(world);

  // Runs the frame phases the renderer depends on (starts, updates, late updates).
  void Frames(int n, float delta = 1.f / 60.f) {
    for (int i = 0; i < n; ++i) {
      int steps = 0;
      world.BeginFrame(delta, steps);
      world.RunPendingStarts();
      world.RunUpdate();
      world.RunLateUpdate();
      world.FlushDestroys();
      world.EndFrame();
    }
  }

  template <class R, class... Args>
  R& Add(const std::string& name, Vector3 position, Args&&... args) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    return go.AddComponent<R>(std::forward<Args>(args)...);
  }
};

}  // namespace engine::testing
