#pragma once
// An orthographic camera: it sees orthographicSize world units above and below its
// position (half the visible height) and that times the aspect to each side, looking
// along +z. Screen points are pixels from the bottom-left corner of the screen, with z the
// distance in front of the camera; viewport points run 0..1 over the camera's rectangle.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct Ray {
  Vector3 origin;
  Vector3 direction;
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { SolidColor, Nothing };

class Camera final : public Component {
 public:
  // The first enabled camera tagged "MainCamera", in drawing order; nullptr if none.
  static Camera* main();
  // Enabled cameras in drawing order.
  static std::vector<Camera*> allCameras();

  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
  // Width over height: the pixel rectangle's unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }

  // Drawing order: lower depth first.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // The part of the screen drawn into, 0..1 from the bottom-left corner.
  Rect rect() const { return rect_; }
  void SetRect(Rect normalized) { rect_ = normalized; }
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // World units per screen pixel, vertically.
  float unitsPerPixel() const;

  // Layers (bit per object layer) drawn by this camera.
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  bool Sees(const GameObject& object) const;
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  float nearClipPlane() const { return nearClip_; }
  void SetNearClipPlane(float d) { nearClip_ = d; }
  float farClipPlane() const { return farClip_; }
  void SetFarClipPlane(float d) { farClip_ = d; }

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // The ray from the near plane through the screen point, along the view direction.
  Ray ScreenPointToRay(Vector3 screen) const;
  // The world rectangle the camera sees (an axis-aligned box when it is turned).
  Rect worldRect() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 9.6f;  // the design screen: 19.2 units high
  float aspect_ = 0;               // 0: from the pixel rectangle
  float depth_ = 0;
  Rect rect_{0, 0, 1, 1};
  int cullingMask_ = -1;
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Color backgroundColor_{0.03f, 0.04f, 0.09f, 1};
  float nearClip_ = 0.3f;
  float farClip_ = 1000.f;
};

}  // namespace engine
