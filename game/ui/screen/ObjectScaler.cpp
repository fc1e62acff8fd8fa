/*
 * Sets a sprite's height from the main camera once, keeping its width; without a sprite or a
 * camera nothing changes.
 */
#include "game/ui/screen/ObjectScaler.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float kDesignHalfHeight = 9.6f;

}  // namespace

void ObjectScaler::Start() {
  const engine::Camera* camera = engine::Camera::main();
  if (!objectScale || !camera) return;
  float s = camera->orthographicSize();
  if (clampSize) s = std::min(s, clampCamSize);
  const engine::Vector2 size = objectScale->size();
  // At s = 12.42 a sprite 9.6 high becomes 24.84 in full-screen mode, otherwise 12.42.
  objectScale->SetSize({size.x, isFullScreen ? 2 * s : s * size.y / kDesignHalfHeight});
}
