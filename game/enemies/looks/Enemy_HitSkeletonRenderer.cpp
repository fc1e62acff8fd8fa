/*
 * Colours the named skeleton slots on a hit and returns them to black shortly after, black being
 * the state without a flash. Start puts OnHit into the health's hit callback, which drives the
 * rest.
 */
#include "game/enemies/looks/Enemy_HitSkeletonRenderer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SkeletonRenderer.h"
#include "game/enemies/health/Enemy_Health.h"

void Enemy_HitSkeletonRenderer::Start() {
  if (auto* health = GetComponent<Enemy_Health>())
    // The flash takes the hit callbacks over: listeners added before it are dropped.
    health->hitCallback = {[self = engine::Ref<Enemy_HitSkeletonRenderer>(this)] {
      if (self) self->OnHit();
    }};
  // Puts the slots in their unlit state before the first hit.
  CancelEffect();
}

void Enemy_HitSkeletonRenderer::OnHit() {
  engine::SetSlotsBlack(skeleton.get(), slotNames, hitColor);
  // A new hit restarts the timer, so rapid hits hold the colour.
  CancelInvoke(&Enemy_HitSkeletonRenderer::CancelEffect);
  Invoke(&Enemy_HitSkeletonRenderer::CancelEffect, kFlashSeconds);
}

void Enemy_HitSkeletonRenderer::CancelEffect() {
  engine::SetSlotsBlack(skeleton.get(), slotNames, engine::Color::black());
}
