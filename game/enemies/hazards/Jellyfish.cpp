/*
 * Chases the ship in a routine and splits its death between two components. KillSelf, or a shot,
 * leads to the delayed end, whose start callback plays "Die" and stops the chase. The clip then
 * calls OnDestroyed, which sets isDie, and that lets the waiting end go through.
 */
#include "game/enemies/hazards/Jellyfish.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/GameLayer.h"
#include "game/enemies/destroy/Enemy_DestroyDelayed.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

const bool kCallable = (engine::MethodRegistry::Register<Jellyfish>("OnDestroyed", &Jellyfish::OnDestroyed), true);
constexpr float kReach = 0.5f;

}  // namespace

Jellyfish::~Jellyfish() { (void)kCallable; }

void Jellyfish::OnEnable() {
  target = GP_Datas::Instance().player;
  isChecking = true;
  // Left true from an earlier life, it would let the next end through without its animation.
  isDie = false;
  StartRoutine(CheckTarget());
  if (delayDestroy) {
    // The callbacks are stored in another component, so they hold a Ref and test it; a vanished
    // jellyfish counts as ready, and the end cannot wait forever.
    const engine::Ref<Jellyfish> self(this);
    delayDestroy->dieEventDelayStart = [self] {
      if (!self) return;
      if (self->anim) self->anim->SetTrigger("Die");
      if (self->col) self->col->SetEnabled(false);
      self->isChecking = false;
    };
    delayDestroy->condition = [self] { return !self || self->IsDie(); };
  }
  if (col) col->SetEnabled(true);
}

engine::Routine Jellyfish::CheckTarget() {
  spd = spdStart;
  while (isChecking) {
    LeftTheBorder();
    if (target) {
      const float d = DistanceToShip();
      StepToShip(spd * engine::Time::deltaTime(), false, GameLayer::layerEnemy);
      // Added per frame, not per second: from 12 to 20 takes about 160 frames.
      if (spd < spdMax) spd += spdPlus;
      if (d < kReach) OnCollided();
    }
    co_await engine::NextFrame{};
  }
}

void Jellyfish::OnCollided() { KillSelf(); }

void Jellyfish::OnDestroyed() {
  if (DistanceToShip() < radius) HurtShip(dmg);
  // Set after the damage, so the ship is hurt before the enemy is released.
  isDie = true;
}
