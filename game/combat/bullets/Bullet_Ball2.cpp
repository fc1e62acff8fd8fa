/*
 * Tests for the turn in the physics step, while the inherited Update moves the bullet.
 */
#include "game/combat/bullets/Bullet_Ball2.h"

#include "engine/core/World.h"
#include "game/ui/screen/SafeArea.h"

float Bullet_Ball2::yMin() { return SafeArea::bot(); }

void Bullet_Ball2::OnEnable() {
  // A pooled bullet may come back already turned, so each activation clears this.
  reverse = false;
  if (auto* emitter = bulletControl.get()) emitter->SetEnabled(false);
}

void Bullet_Ball2::FixedUpdate() {
  if (!actived || stop) return;
  if (engine::Time::time() >= lifeTime) {
    OnDestroyed();
    return;
  }
  if (transform().position().y < yMin() && !reverse) {
    reverse = true;
    // The direction stays, so the bullet backs along its path.
    rootBltSpd = -rootBltSpd;
    if (auto* emitter = bulletControl.get()) emitter->SetEnabled(true);
  }
  if (IsOutScreen()) OnDestroyed();
}
