#include "game/combat/bullets/BulletScreen.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kDesignHalfHeight = 9.6f;

float HalfHeightOf(const engine::Camera* camera) { return camera ? camera->orthographicSize() : kDesignHalfHeight; }

// The main camera's half-height as read in the physics step `stepTime` of frame `frame` of
// `world`. It is kept only when a camera was found, and only while that camera lives.
struct StepScreen {
  const engine::World* world = nullptr;
  int frame = 0;
  double stepTime = 0;
  engine::Ref<engine::Camera> camera;
  float halfHeight = kDesignHalfHeight;

  bool Holds(const engine::World& w, const engine::TimeState& time) const {
    return camera && world == &w && frame == time.frameCount() && stepTime == time.fixedTime();
  }
};

}  // namespace

namespace BulletScreen {

float CameraHalfHeight() {
  engine::World& world = engine::World::Current();
  const engine::TimeState& time = world.time();
  if (!time.inFixedStep()) return HalfHeightOf(engine::Camera::main());
  static StepScreen step;
  if (!step.Holds(world, time)) {
    engine::Camera* camera = engine::Camera::main();
    step = {&world, time.frameCount(), time.fixedTime(), camera, HalfHeightOf(camera)};
  }
  return step.halfHeight;
}

float LowestVisibleY() { return kDesignHalfHeight - 2.f * CameraHalfHeight(); }

}  // namespace BulletScreen
