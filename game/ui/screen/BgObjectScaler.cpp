/*
 * Sizes a background from the main camera, then shifts it by the camera's difference from the
 * design half-height; without a camera it stays as it is.
 */
#include "game/ui/screen/BgObjectScaler.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/screen/ScreenFit.h"

namespace {

constexpr float kDesignHalfHeight = 9.6f;

}  // namespace

void BgObjectScaler::Start() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const float s = camera->orthographicSize();
  screen_fit::FitHeight(objectScale.get(), boxScale.get(), 2 * s);
  engine::Transform& t = transform();
  const float z = t.localPosition().z;
  // At camera size 11.7, y becomes 2.1, or -2.1 for `unAnchorTop`; with both flags set the first
  // wins.
  if (parentAnchorOnTop) t.SetLocalPosition({0, s - kDesignHalfHeight, z});
  else if (unAnchorTop) t.SetLocalPosition({0, kDesignHalfHeight - s, z});
}
