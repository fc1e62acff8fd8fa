#pragma once
// Test helpers: a world stepped frame by frame at 60 frames per second without the
// runtime, with a main camera on the design screen.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"

namespace engine::testing {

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

  // A main camera at (0, 0, -10) seeing 19.2 units high.
  Camera& MainCamera() {
    GameObject& go = GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition({0, 0, -10});
    return go.AddComponent<Camera>();
  }

  template <class R, class... Args>
  R& Add(const std::string& name, Vector3 position, Args&&... args) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    return go.AddComponent<R>(std::forward<Args>(args)...);
  }
};

}  // namespace engine::testing
