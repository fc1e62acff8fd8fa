#include "game/combat/bullets/BulletScreen.h"

#include "engine/render/Camera.h"

namespace BulletScreen {

float CameraHalfHeight() {
  const engine::Camera* camera = engine::Camera::main();
  return camera ? camera->orthographicSize() : 9.6f;
}

float LowestVisibleY() { return 9.6f - 2.f * CameraHalfHeight(); }

}  // namespace BulletScreen
