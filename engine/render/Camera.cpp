/*
 * Converts points between world, viewport and screen space for an orthographic camera, and keeps
 * enabled cameras listed in their RenderWorld. Screen and world points meet in viewport space, so
 * the two direct conversions are chains of the other four. The pixel rectangle and the aspect are
 * worked out on demand, so a change of screen or settings shows in the next call.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Camera* Camera::main() {
  // The list is in drawing order, so of several tagged cameras the one drawn first wins.
  for (Camera* c : RenderWorld::Current().cameras())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return RenderWorld::Current().cameras(); }

void Camera::OnEnable() { RenderWorld::Of(world()).Add(*this); }
void Camera::OnDisable() { RenderWorld::Of(world()).Remove(*this); }

// The normalized rectangle times the screen size: {0.5, 0, 0.5, 0.5} on 1080 x 1920 gives {540, 0,
// 540, 960}.
Rect Camera::pixelRect() const {
  const ScreenSettings& s = RenderWorld::Of(world()).screen();
  auto w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

// Adding 0.5 before the cut rounds to the nearest pixel, so 539.9998 counts as 540.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

float Camera::aspect() const {
  if (aspect_ > 0) return aspect_;
  Rect r = pixelRect();
  // A rectangle without height gets aspect 1 instead of a division by zero.
  return r.height > 0 ? r.width / r.height : 1.f;
}

float Camera::unitsPerPixel() const {
  Rect r = pixelRect();
  // The visible height over the pixel height: 2 * 9.6 / 1920 = 0.01.
  return r.height > 0 ? 2 * orthographicSize_ / r.height : 0.f;
}

// Bit n of the mask stands for layer n: with ~(1 << 5), layer 5 gives 0 and layer 4 gives 1.
bool Camera::Sees(const GameObject& object) const { return (cullingMask_ >> object.layer()) & 1; }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  // Undoes position, then rotation; the transform's scale plays no part. The local z is the
  // distance in front of the camera.
  Vector3 local = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
  float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  // Maps -half..half to 0..1: with a half width of 5.4, x = 5.4 becomes 1 and x = 0 becomes 0.5.
  return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  Vector3 local{(viewport.x - 0.5f) * 2 * halfW, (viewport.y - 0.5f) * 2 * halfH, viewport.z};
  return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  // The caller's z is replaced so that the ray starts on the near plane. Under an orthographic
  // view all rays run along forward.
  screen.z = nearClip_;
  return {ScreenToWorldPoint(screen), transform().forward()};
}

Rect Camera::worldRect() const {
  // All four corners are needed: once the camera is turned, two opposite ones no longer span the
  // box.
  return BoundingRect({ViewportToWorldPoint({0, 0, 0}), ViewportToWorldPoint({1, 0, 0}),
                       ViewportToWorldPoint({1, 1, 0}), ViewportToWorldPoint({0, 1, 0})});
}

}  // namespace engine
