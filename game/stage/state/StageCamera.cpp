/*
 * Reads the main camera anew at each call; the cap applies to the design half-height used without
 * a camera as well.
 */
#include "game/stage/state/StageCamera.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/ui/screen/ObjectScaler.h"

float StageCamSize() {
  const engine::Camera* camera = engine::Camera::main();
  const float size = camera ? camera->orthographicSize() : kStageDesignHalfHeight;
  return std::min(size, ObjectScaler::clampCamSize);
}
