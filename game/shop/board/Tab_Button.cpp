/*
 * Animates one tab as a routine that moves x, scale and cover alpha side by side. SetButtonState
 * keeps the handle of the running glide, so that the next call can stop it before starting another
 * from wherever the tab then stands.
 */
#include "game/shop/board/Tab_Button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float kPlainCover = 0.5f;

// One step of at most `step` from `current` toward `target`.
float Toward(float current, float target, float step) {
  // The clamp keeps float rounding from carrying the last step past the target.
  return current < target ? std::min(current + step, target) : std::max(current - step, target);
}

}  // namespace

void Tab_Button::SetButtonState(bool isSelect, float posX, float scaleMin, float scaleMax) {
  // Two glides at once would both write the position, scale and colour each frame and pull against
  // each other.
  if (changeStateCoroutine) StopRoutine(changeStateCoroutine);
  changeStateCoroutine = StartRoutine(ChangeButtonState(isSelect, posX, scaleMin, scaleMax));
}

engine::Routine Tab_Button::ChangeButtonState(bool isSelect, float posX, float scaleMin, float scaleMax) {
  const float scaleTarget = isSelect ? scaleMax : scaleMin;
  const float alphaTarget = isSelect ? 0.f : kPlainCover;
  float x = transform().localPosition().x;
  float scale = transform().localScale().x;
  // Without a cover the start equals the target, so the alpha step is zero.
  float alpha = coverRenderer ? coverRenderer->color().a : alphaTarget;
  // Each step is a quarter of the distance at the start, so the three values arrive together: from
  // 0.76 to 1 the scale grows by 0.06 a frame. A value already in place has a zero step and is
  // left unwritten.
  const float stepX = std::abs(posX - x) / kGlideFrames;
  const float stepScale = std::abs(scaleTarget - scale) / kGlideFrames;
  const float stepAlpha = std::abs(alphaTarget - alpha) / kGlideFrames;
  for (int frame = 0; frame < kGlideFrames; ++frame) {
    if (stepX > 0) {
      x = Toward(x, posX, stepX);
      engine::Vector3 at = transform().localPosition();
      at.x = x;
      transform().SetLocalPosition(at);
    }
    if (stepScale > 0) {
      scale = Toward(scale, scaleTarget, stepScale);
      transform().SetLocalScale({scale, scale, 1});
    }
    if (stepAlpha > 0 && coverRenderer) {
      alpha = Toward(alpha, alphaTarget, stepAlpha);
      coverRenderer->SetColor({0, 0, 0, alpha});
    }
    co_await engine::NextFrame{};
  }
}
