/*
 * Derives the bar's width, the marker's place and the label from one clamped amount; the marker's
 * formula takes the bar's position as its left end.
 */
#include "game/ui/sliders/UISlider.h"

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

void UISlider::SetAmount(float _amount) {
  amount = engine::Mathf::Clamp01(_amount);
  progress->SetSize({amount * maxLen, progress->size().y});
  const engine::Vector3 bar = progress->transform().position();
  point->SetPosition({bar.x + amount * maxLen, bar.y, bar.z});
  // The product stays in float: 0.29f * 100.f rounds to 29, while in double it would floor to 28.
  const int percent = static_cast<int>(std::floor(amount * 100.f));
  const std::string digits = (percent < 10 ? "0" : "") + std::to_string(percent);
  textPoint->SetText("<color=green>" + digits + "</color>/100");
}
