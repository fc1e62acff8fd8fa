/*
 * Turns pointer positions into a stepped value and the value back into a handle position. While
 * the handle is held, Scroll converts the pointer to a handle position, clamps the value it stands
 * for and passes it to SetValue; SetValue snaps it, and OnChangeValue reports and redraws. The
 * handle is therefore placed from the snapped value, not from the pointer. Start must run before
 * the first redraw, because the fixed axis comes from startPosition.
 */
#include "game/ui/sliders/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/buttons/ObjectDebug.h"

namespace {

constexpr float kHandleDepth = -0.2f;
constexpr float kMarkThreshold = 0.5f;  // the marks switch here, whatever maxValue is

}  // namespace

void Slider::Start() {
  startPosition = handleBox->transform().localPosition();
  if (!cameraView) cameraView = engine::Camera::main();
}

// ---- travel ----

float Slider::TravelLimit(int axis, float end) const {
  const auto along = [axis](auto v) { return axis == 0 ? v.x : v.y; };
  // A track 4 wide centred on 0 with a handle 0.5 wide gives 2 - 0.25 = 1.75 at the high end and
  // -1.75 at the low end.
  return along(backgroundBox->transform().localPosition()) + end * along(backgroundBox->bounds().extents) +
         along(backgroundBox->offset()) - end * along(handleBox->bounds().extents);
}

float Slider::Fraction(float v) const { return maxValue != 0 ? v / maxValue : 0.f; }

float Slider::GetValueFromPosition(engine::Vector3 position) const {
  if (horizontal()) return maxValue * (position.x - minX()) / (maxX() - minX());
  return maxValue * (position.y - minY()) / (maxY() - minY());
}

engine::Vector3 Slider::GetPositionHandle(engine::Vector3 position) const {
  if (horizontal()) return {position.x, startPosition.y, kHandleDepth};
  return {startPosition.x, position.y, kHandleDepth};
}

engine::Vector2 Slider::GetFillSize(float percent) {
  fillSize = horizontal() ? engine::Vector2{fixedSize.x * percent, fixedSize.y}
                          : engine::Vector2{fixedSize.x, fixedSize.y * percent};
  return fillSize;
}

// ---- value ----

void Slider::SetValue(float v) {
  // With step 0.1, 0.26 / 0.1 = 2.6 rounds to 3 and gives 0.3. The step must not be 0.
  value = step * engine::Mathf::Round(v / step);
  OnChangeValue();
}

void Slider::OnChangeValue() {
  // Called synchronously, so a callback that always calls SetValue would recurse without end. The
  // redraw below reads `value` and `maxValue` after the callback returns.
  if (onChange) onChange(value);

  // With maxValue 0 (a stock of one) the handle and the fill stay at the start.
  const float r = Fraction(value);
  const float along = horizontal() ? maxX() * r + minX() * (1 - r) : maxY() * r + minY() * (1 - r);
  // `along` fills both x and y; GetPositionHandle keeps the one on the slider's axis.
  handleBox->transform().SetLocalPosition(GetPositionHandle({along, along, 0}));

  if (fillRenderer) {
    fillRenderer->SetEnabled(r > 0);
    fillRenderer->SetSize(GetFillSize(r));
  }
  if (leftObj) leftObj->SetActive(value > kMarkThreshold);
  if (rightObj) rightObj->SetActive(value <= kMarkThreshold);
}

// ---- drag ----

void Slider::Scroll() {
  engine::Vector3 pointer = engine::Input::mousePosition();
  pointer.z = 0;
  const engine::Vector3 p = cameraView->ScreenToWorldPoint(pointer);

  if (engine::Input::GetMouseButtonDown(0)) {
    engine::BoxCollider2D* pressed =
        ObjectDebug::GetTypeOnPosition2D<engine::BoxCollider2D>(p, ObjectDebug::Side::below);
    if (pressed && pressed == handleBox.get()) {
      holdHandle = true;
      offset = p - handleBox->transform().localPosition();
    } else if (pressed && pressed == backgroundBox.get()) {
      holdHandle = true;
      // Subtracting the slider's own position, not the handle's, brings the handle's centre to the
      // pointer instead of keeping a grab distance.
      offset = transform().position();
    }
  }

  if (holdHandle) {
    const engine::Vector3 handle = GetPositionHandle(p - offset);
    // Runs every frame while held, so onChange is called even when the value stays the same.
    SetValue(engine::Mathf::Clamp(GetValueFromPosition(handle), 0.f, maxValue));
  }

  if (engine::Input::GetMouseButtonUp(0)) holdHandle = false;
}
