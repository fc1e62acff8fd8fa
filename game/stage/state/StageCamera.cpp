#include "game/stage/state/StageCamera.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/ui/screen/ObjectScaler.h"

namespace {
constexpr float kDesignHalfHeight = 9.6f;
}

float StageCamSize() {
  const engine::Camera* camera = engine::Camera::main();
  const float size = camera ? camera->orthographicSize() : kDesignHalfHeight;
  return std::min(size, ObjectScaler::clampCamSize);
}
