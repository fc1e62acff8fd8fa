#pragma once
// A handle on a track that the primary pointer drags. The value runs from 0 to maxValue,
// is always a whole multiple of `step` (halves round to even) and is reported through
// onChange on every change, before the handle, the fill and the marks are redrawn.
//
//   slider.maxValue = stock - 1;  // a quantity picker
//   slider.step = 1;
//   slider.onChange = [this](float v) { ShowQuantity(v); };
//   slider.SetValue(0);
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace engine

enum class DirectionSlider { horizontal = 0, vertical = 1 };

class Slider : public engine::Component {
 public:
  engine::Ref<engine::Camera> cameraView;            // the main camera when not set
  engine::Ref<engine::SpriteRenderer> fillRenderer;  // the filled part of the track, optional
  engine::Ref<engine::BoxCollider2D> handleBox;      // its object is what moves
  engine::Ref<engine::BoxCollider2D> backgroundBox;  // the track
  engine::Ref<engine::GameObject> leftObj;           // shown while the value is above 0.5
  engine::Ref<engine::GameObject> rightObj;          // shown while the value is 0.5 or below
  DirectionSlider directionSlider = DirectionSlider::horizontal;
  std::function<void(float)> onChange;
  float maxValue = 1;
  float step = 0.1f;
  float value = 0;
  engine::Vector3 startPosition;          // the handle's local position at start
  engine::Vector2 fixedSize{0.2f, 0.2f};  // drawn size of the fill at the full value
  bool holdHandle = false;
  engine::Vector3 offset;  // grab offset of the drag under way
  engine::Vector2 fillSize;

  float Value() const { return value; }
  // Snaps to the step (not clamped: callers pass 0 .. maxValue), then redraws.
  void SetValue(float v);
  void OnChangeValue();

  // Travel limits of the handle's centre: inside the track by half a handle at each end.
  float minX() const { return TravelLimit(0, -1); }
  float maxX() const { return TravelLimit(0, 1); }
  float minY() const { return TravelLimit(1, -1); }
  float maxY() const { return TravelLimit(1, 1); }

  // The value for a handle position, not clamped.
  float GetValueFromPosition(engine::Vector3 position) const;
  // The position with the fixed axis taken from startPosition and z -0.2.
  engine::Vector3 GetPositionHandle(engine::Vector3 position) const;
  // Stores and returns the fill size for a fraction of the track.
  engine::Vector2 GetFillSize(float percent);
  // The drag, once per frame.
  void Scroll();

  void Start() override;
  void Update() override { Scroll(); }

 private:
  bool horizontal() const { return directionSlider == DirectionSlider::horizontal; }
  // The handle centre's limit along x (axis 0) or y (1), at the low (end -1) or high (+1) end.
  float TravelLimit(int axis, float end) const;
  // Where the value sits along the track, 0 .. 1; 0 when the track holds no values at all.
  float Fraction(float v) const;
};
