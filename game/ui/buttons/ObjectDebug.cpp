/*
 * Tests points against the upright view box of a camera that looks along +z; a camera's rotation
 * is not taken into account.
 */
#include "game/ui/buttons/ObjectDebug.h"

#include <cmath>

#include "engine/render/Camera.h"

engine::Camera* ObjectDebug::FindCameras(engine::Vector3 position) {
  for (engine::Camera* camera : engine::Camera::allCameras())
    if (IsLookAtByCamera(*camera, position)) return camera;
  return nullptr;
}

bool ObjectDebug::IsLookAtByCamera(const engine::Camera& cameraView, engine::Vector3 position) {
  const engine::Vector3 c = cameraView.transform().position();
  const float halfHeight = cameraView.orthographicSize();
  // The width follows from the pixel aspect: a half-height of 9.6 on 1080 x 1920 pixels gives a
  // half-width of 5.4.
  const float halfWidth =
      halfHeight * static_cast<float>(cameraView.pixelWidth()) / static_cast<float>(cameraView.pixelHeight());
  return std::fabs(position.x - c.x) < halfWidth && std::fabs(position.y - c.y) < halfHeight && c.z < position.z &&
         position.z < c.z + cameraView.farClipPlane();
}
