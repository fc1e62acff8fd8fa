/*
 * Scales the fill's width by the given share and resets the bar's rotation every frame.
 */
#include "game/enemies/looks/Enemy_Hp_Bar.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void Enemy_Hp_Bar::SetHpBar(float percent) {
  if (hpProgressBarRenderer) hpProgressBarRenderer->SetSize({width * percent, height});
}

void Enemy_Hp_Bar::Update() { transform().SetRotation(engine::Quaternion::identity()); }
