#include "game/enemies/looks/Enemy_HitSkeletonRenderer.h"

#include "engine/core/GameObject.h"
#include "game/enemies/health/Enemy_Health.h"

void Enemy_HitSkeletonRenderer::Start() {
  if (auto* health = GetComponent<Enemy_Health>())
    health->hitCallback = [self = engine::Ref<Enemy_HitSkeletonRenderer>(this)] {
      if (self) self->OnHit();
    };
  CancelEffect();
}

void Enemy_HitSkeletonRenderer::OnHit() {
  // Our skeleton stand-in draws no slots, so the flash is the state alone.
  flashing = !slotNames.empty();
  CancelInvoke(&Enemy_HitSkeletonRenderer::CancelEffect);
  Invoke(&Enemy_HitSkeletonRenderer::CancelEffect, kFlashSeconds);
}

void Enemy_HitSkeletonRenderer::CancelEffect() { flashing = false; }
