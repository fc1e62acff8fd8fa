#include "game/combat/bullets/BulletScreen.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

// The main camera found in the physics step `stepTime` of frame `frame` of `world`. Only a
// camera that was found is kept; its handle dies with it (and with its world).
struct StepCamera {
  const engine::World* world = nullptr;
  int frame = 0;
  double stepTime = 0;
  engine::Ref<engine::Camera> camera;

  bool Holds(const engine::World& w, const engine::TimeState& time) const {
    return camera && world == &w && frame == time.frameCount() && stepTime == time.fixedTime();
  }
};

const engine::Camera* MainCamera() {
  engine::World& world = engine::World::Current();
  const engine::TimeState& time = world.time();
  if (!time.inFixedStep()) return engine::Camera::main();
  static StepCamera step;
  if (!step.Holds(world, time)) step = {&world, time.frameCount(), time.fixedTime(), engine::Camera::main()};
  return step.camera.get();
}

}  // namespace

namespace BulletScreen {

float CameraHalfHeight() {
  const engine::Camera* camera = MainCamera();
  return camera ? camera->orthographicSize() : 9.6f;
}

float LowestVisibleY() { return 9.6f - 2.f * CameraHalfHeight(); }

}  // namespace BulletScreen
