/*
 * Gives sprite and box one size, taken from the main camera at start; without a camera both keep
 * theirs.
 */
#include "game/ui/screen/ObjectFullScreen.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/screen/ScreenFit.h"

void ObjectFullScreen::Start() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const float h = 2 * camera->orthographicSize();
  // Camera size 9.6 at aspect 0.5625 gives 10.8 x 19.2.
  screen_fit::FitSize(bgRenderer.get(), boxScale.get(), {h * camera->aspect(), h});
}
