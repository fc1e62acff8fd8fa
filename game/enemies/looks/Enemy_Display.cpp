/*
 * Flashes the body sprites on a hit and shows health on a bar. OnHit raises the white amount and
 * schedules its reset, SetHpBar sizes and switches the fill and its group, and FixedUpdate keeps
 * the bar level. Renderer references are checked first, so an enemy may lack a bar or a sprite.
 */
#include "game/enemies/looks/Enemy_Display.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stage/effects/GP_Effects.h"

void Enemy_Display::Awake() {
  // In the stage the flashing renderers draw with the stage's glow material. Each gets its own
  // copy, so one enemy's flash never lights another.
  const GP_Effects* effects = GP_Effects::Instance();
  for (const auto& renderer : hitableRenderers) {
    if (!renderer) continue;
    if (engine::MaterialPtr glow = effects ? effects->GetBloomMaterialClone() : nullptr)
      renderer->SetMaterial(std::move(glow));
    renderer->material();
  }
}

void Enemy_Display::OnHit() {
  SetWhite(0.5f);
  // Drops the reset still pending from an earlier hit, which would otherwise cut this flash short.
  CancelInvoke(&Enemy_Display::OffHitEffect);
  Invoke(&Enemy_Display::OffHitEffect, kFlashSeconds);
}

void Enemy_Display::OffHitEffect() { SetWhite(0); }

void Enemy_Display::SetWhite(float amount) {
  for (const auto& renderer : hitableRenderers)
    if (renderer) renderer->material().SetFloat("_White", amount);
}

engine::GameObject* Enemy_Display::BarGroup() const {
  engine::Transform* parent = hpProgressBarRenderer ? hpProgressBarRenderer->transform().parent() : nullptr;
  return parent ? &parent->gameObject() : nullptr;
}

// Only a fraction strictly between 0 and 1 resizes the fill: 0.25 of width 1 gives 0.25. Below 0
// or above 1 the whole group is hidden.
void Enemy_Display::SetHpBar(float fraction) {
  if (!hpProgressBarRenderer) return;
  engine::GameObject* group = BarGroup();
  if (fraction > 0 && fraction < 1) {
    hpProgressBarRenderer->SetSize({size.x * fraction, size.y});
    hpProgressBarRenderer->gameObject().SetActive(true);
    if (group) group->SetActive(true);
  } else if (fraction == 1) {
    if (appearOff && group) group->SetActive(false);
  } else if (fraction == 0) {
    if (dieOff && group) group->SetActive(false);
    else hpProgressBarRenderer->gameObject().SetActive(false);
  } else if (group) {
    group->SetActive(false);
  }
}

void Enemy_Display::FixedUpdate() {
  engine::GameObject* group = BarGroup();
  // The group's parent is levelled, not the group, so the group keeps its own offset under it.
  engine::Transform* holder = group ? group->transform().parent() : nullptr;
  if (holder) holder->SetRotation(engine::Quaternion::identity());
}
