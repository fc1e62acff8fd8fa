/*
 * Applies the look the picker chooses to a cell's picture, ring and name, skipping parts that are
 * not set, and reports a press through `onClick` with the cell itself as argument.
 */
#include "game/upgrades/talents_board/Talent.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

void Talent::SetTalent(const engine::Sprite& iconSpr, const std::string& strName) {
  if (iconRenderer) iconRenderer->SetSprite(iconSpr);
  if (textTalentName) textTalentName->SetText(strName);
}

void Talent::Select(bool select, float alpha) {
  const engine::Color color{1, 1, 1, select ? 1.f : alpha};
  if (iconRenderer) iconRenderer->SetColor(color);
  if (circleRenderer) circleRenderer->SetColor(color);
  if (textTalentName) textTalentName->SetColor(color);
}

void Talent::OnPressedButtonTalent() {
  if (onClick) onClick(*this);
}
